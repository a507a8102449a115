#!/usr/bin/env python3
"""An independent computation of the yearly window's figures, used to check the expected files
and texts of the year_*, update_* and undo_* scenarios and the unit tests by hand (exact fractions
for every Currency step, IEEE doubles and singles only where the program computes in them).

    update_reference.py update OLD_WORKFILE YEAR RATE PAYMENT EXTRA0 ... EXTRA11 > workfile.dat
    update_reference.py summary WORKFILE
"""
import math
import sys
from fractions import Fraction

from reference_numbers import (SCALE, add_months, currency, currency_text, date_text, f32,
                               half_even, single_text)


def money(raw: int) -> str:
    cents, rest = divmod(abs(raw), 100)
    if rest >= 50:
        cents += 1
    text = f"${cents // 100:,}.{cents % 100:02d}"
    return f"({text})" if raw < 0 and cents else text


def parse(path):
    fields = []
    for line in open(path, "rb").read().decode("ascii").split("\r\n"):
        if line:
            fields.append(line.split(","))
    header, rows = fields[:5], fields[5:]
    return header, rows


def unq(field):
    return field.strip('"#')


def date_of(field):
    y, m, d = (int(x) for x in unq(field).split("-"))
    return y, m, d


def payment_formula(balance: int, rate: float, months: int):
    if months <= 0:
        return None
    growth = f32(1.0 + rate / 1200.0)
    if math.pow(growth, months) == 1.0:  # no growth: equal parts
        return currency(balance / SCALE / months)
    value = (balance / SCALE * rate / 1200.0) / (1.0 - 1.0 / math.pow(growth, months))
    if not math.isfinite(value):
        return None
    return currency(value)


def update(path, year, rate_text, payment_text, extras):
    header, rows = parse(path)
    before = 12 * (year - 1)
    first_payment, first_rate = currency(Fraction(rows[0][4])), f32(float(rows[0][3]))
    typed_rate = f32(float(rate_text))
    one_rate = all(f32(float(r[3])) == typed_rate for r in rows[1:-1])
    out = [",".join(header[0][:1] + [header[0][1]])] + [",".join(h) for h in header[1:]]
    out += [",".join(r) for r in rows[:before]]
    months_of_term = (half_even(Fraction(12.0 * float(header[3][1])))
                      if unq(header[3][0]) == "Years in Loan: " else int(header[3][1]))
    loan_years = -((-months_of_term) // 12)
    new_rate, new_payment = f32(float(rate_text)), currency(Fraction(payment_text))
    if one_rate:
        new_rate, new_payment = first_rate, first_payment
    balance = currency(Fraction(rows[before - 1][8])) if before else currency(Fraction(header[1][1]))
    start = date_of(header[4][1])
    rate4 = currency(Fraction(new_rate))
    extra = 0
    def row(y, m, date, payment, interest, principal, extra, balance):
        return (f'"Year {y}","Payment {m}",{date_text(date)},{single_text(new_rate)},'
                f"{currency_text(payment)},{currency_text(interest)},{currency_text(principal)},"
                f"{currency_text(extra)},{currency_text(balance)}")
    date = None
    for k in range(12):
        m = before + 1 + k
        date = add_months(start, m)
        product = half_even(Fraction(balance * rate4, SCALE))
        interest = currency(float(Fraction(product, SCALE)) / 1200.0)
        if extras[k] is not None:
            extra = currency(Fraction(extras[k]))
        principal = new_payment - interest
        balance = balance - principal - extra
        if balance < 0:
            principal += balance
            balance = 0
            new_payment = interest + principal
        out.append(row(year, m, date, new_payment, interest, principal, extra, balance))
        if balance <= 0:
            return out
    old = {int(unq(r[1])[8:]): r for r in rows}
    running = balance
    p = payment_formula(running, new_rate, months_of_term - 12 * year)
    if p is not None:
        new_payment = p
    if one_rate:
        new_payment, new_rate = first_payment, first_rate
    for y in range(year + 1, loan_years + 1):
        for m in range(12 * (y - 1) + 1, 12 * y + 1):
            extra = currency(Fraction(old[m][7])) if m in old else 0
            date = add_months(date, 1)
            interest = currency(running / SCALE * new_rate / 1200.0)
            principal = new_payment - interest
            running = running - principal - extra
            if running <= 0:
                principal += running
                new_payment = interest + principal
                out.append(row(y, m, date, new_payment, interest, principal, extra, 0))
                return out
            out.append(row(y, m, date, new_payment, interest, principal, extra, running))
            if m == months_of_term:
                return out
        p = payment_formula(running, new_rate, months_of_term - 12 * y)
        if p is not None:
            new_payment = p
        if one_rate:
            new_payment, new_rate = first_payment, first_rate
    return out


def summary(path):
    header, rows = parse(path)
    amount = currency(Fraction(header[1][1]))
    interest_total = sum(currency(Fraction(r[5])) for r in rows)
    plain_balance = amount / SCALE
    plain_total = 0.0
    plain_years = first_plain_years = plain_payment = 0.0
    for start in range(0, len(rows), 12):
        group = rows[start:start + 12]
        r = f32(float(group[0][3]))
        if unq(group[0][0]) == "Year 1":
            p = currency(Fraction(group[0][4])) / SCALE
            if 1200 / (1200 + r) == 1:  # no growth: the balance in payments of p
                plain_years = plain_balance / (12 * p)
            else:
                plain_years = (math.log(1 - plain_balance * r / (1200 * p))
                               / math.log(1200 / (1200 + r)) / 12)
            first_plain_years = plain_years
        n = 12 * plain_years
        if math.pow(1 + r / 1200, n) == 1 and n > 0:
            plain_payment = plain_balance / n
        else:
            plain_payment = (plain_balance * r / 1200) / (1 - 1 / math.pow(1 + r / 1200, n))
        for row in group:
            rr = f32(float(row[3]))
            plain_balance -= plain_payment - plain_balance * rr / 1200
            plain_total += plain_payment
        plain_years -= 1
    term = float(header[3][1])
    months = 12 * term if unq(header[3][0]) == "Years in Loan: " else term
    plain_total += (months - int(unq(rows[-1][1])[8:])) * plain_payment
    initial = f32(float(header[2][1]))
    if all(f32(float(r[3])) == initial for r in rows[1:-1]):
        plain_total = first_plain_years * 12 * currency(Fraction(rows[0][4])) / SCALE
    saved = plain_total - interest_total / SCALE - amount / SCALE
    print("EntireInterest", money(interest_total))
    print("EntirePayment1", money(interest_total + amount))
    print("EntirePayment", money(currency(saved)) if saved > 0.5 else "$ 0.00")
    print("saved", saved)
    print("last", rows[-1][0], rows[-1][1], rows[-1][2])


def main():
    if sys.argv[1] == "summary":
        summary(sys.argv[2])
        return
    path, year, rate_text, payment_text = sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
    extras = [None if x == "-" else x for x in sys.argv[6:18]]
    extras += [None] * (12 - len(extras))
    lines = update(path, year, rate_text, payment_text, extras)
    sys.stdout.buffer.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


main()
