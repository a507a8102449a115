#!/usr/bin/env python3
"""An independent computation of a new loan's working file, used to check the expected files of
the new_loan_* scenarios by hand (exact fractions for every Currency step, IEEE doubles only where
the program computes in Double).

    new_loan_reference.py AMOUNT RATE TERM years|months YYYY-MM-DD [NAME] > workfile.dat
"""
import calendar
import math
import struct
import sys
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


def single(text: str) -> float:
    return struct.unpack("f", struct.pack("f", float(Fraction(text))))[0]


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


def add_months(start, months):
    index = start[0] * 12 + start[1] - 1 + months
    year, month = divmod(index, 12)
    month += 1
    day = min(start[2], calendar.monthrange(year, month)[1])
    return f"#{year:04d}-{month:02d}-{day:02d}#"


def main():
    amount_text, rate_text, term_text, unit, start_text = sys.argv[1:6]
    name = sys.argv[6] if len(sys.argv) > 6 else ""
    start = tuple(int(x) for x in start_text.split("-"))
    loan_amount = currency(Fraction(amount_text))
    rate = single(rate_text)
    lines = [f'"Loan Name: ","{name}"',
             f'"Amount of Loan ($): ",{currency_text(loan_amount)}',
             f'"Initial Interest Rate (%): ",{single_text(rate)}']
    if unit == "years":
        lines.append(f'"Years in Loan: ",{single_text(single(term_text))}')
        months = half_even(Fraction(12.0 * float(term_text)))
    else:
        months = half_even(Fraction(term_text))
        lines.append(f'"Months in Loan: ",{months}')
    lines.append(f'"Loan Starting Date: ",#{start[0]:04d}-{start[1]:02d}-{start[2]:02d}#')

    a, r = float(amount_text), float(rate_text)
    i = r / 1200.0
    payment = currency((a * r / 1200.0) / (1.0 - 1.0 / math.pow(1.0 + i, months)))
    rate4 = currency(Fraction(rate))
    balance = loan_amount
    for m in range(1, months + 1):
        product = half_even(Fraction(balance * rate4, SCALE))  # Currency × Currency, rounded
        interest = currency(float(Fraction(product, SCALE)) / 1200.0)
        principal = payment - interest
        balance -= principal
        year = (m - 1) // 12 + 1
        lines.append(f'"Year {year}","Payment {m}",{add_months(start, m)},{single_text(rate)},'
                     f"{currency_text(payment)},{currency_text(interest)},"
                     f"{currency_text(principal)},0,{currency_text(balance)}")
    sys.stdout.buffer.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


main()
