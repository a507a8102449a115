"""The number forms both reference computations share: exact Currency rounding, Single, and the
record file's texts of amounts, rates and dates."""
import calendar
import math
import struct
from fractions import Fraction

SCALE = 10000


def half_even(x: Fraction) -> int:
    """The integer nearest to x, ties to even."""
    floor = math.floor(x)
    rest = x - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2 == 1):
        return floor + 1
    return floor


def currency(x) -> int:
    """Ten-thousandths, from the exact value of a decimal text, a Fraction or a double."""
    return half_even(Fraction(x) * SCALE)


def f32(x: float) -> float:
    """The nearest Single."""
    return struct.unpack("f", struct.pack("f", x))[0]


def currency_text(raw: int) -> str:
    sign = "-" if raw < 0 else ""
    whole, frac = divmod(abs(raw), SCALE)
    out = f"{sign}{whole}"
    if frac:
        out += "." + f"{frac:04d}".rstrip("0")
    return out


def single_text(value: float) -> str:
    text = f"{value:.7g}"
    if "e" in text:
        raise SystemExit("exponent form not needed here")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def add_months(date, months):
    """(year, month, day) months calendar months later, the day kept within the month."""
    index = date[0] * 12 + date[1] - 1 + months
    year, month = divmod(index, 12)
    month += 1
    return year, month, min(date[2], calendar.monthrange(year, month)[1])


def date_text(date):
    return f"#{date[0]:04d}-{date[1]:02d}-{date[2]:02d}#"
