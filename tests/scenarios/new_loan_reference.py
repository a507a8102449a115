#!/usr/bin/env python3
"""An independent computation of a new loan's working file, used to check the expected files of
the new_loan_* scenarios by hand (exact fractions for every Currency step, IEEE doubles only where
the program computes in Double). The values given are the ones the calculation works with, so a
value kept from an earlier loan is given as that value.

    new_loan_reference.py --amount 100000 --rate 7.5 --years 30 --start 1997-01-15 > workfile.dat

--payment keeps a monthly payment from an earlier loan instead of computing it, and
--previous-payment is the one kept where the formula has no value (a term of 0); --loan-months
keeps the number of rows; --start '' leaves every date empty.
"""
import math
import sys
from fractions import Fraction

from reference_numbers import (SCALE, add_months, currency, currency_text, date_text, f32,
                               half_even, single_text)


def single(text: str) -> float:
    return f32(float(Fraction(text)))


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", default="")
    parser.add_argument("--amount", required=True)
    parser.add_argument("--rate", required=True)
    term = parser.add_mutually_exclusive_group(required=True)
    term.add_argument("--years")
    term.add_argument("--months")
    parser.add_argument("--loan-months", type=int)
    parser.add_argument("--payment")
    parser.add_argument("--previous-payment", default="0")
    parser.add_argument("--start", required=True)
    args = parser.parse_args()

    start = tuple(int(x) for x in args.start.split("-")) if args.start else None
    loan_amount = currency(Fraction(args.amount))
    rate = single(args.rate)
    lines = [f'"Loan Name: ","{args.name}"',
             f'"Amount of Loan ($): ",{currency_text(loan_amount)}',
             f'"Initial Interest Rate (%): ",{single_text(rate)}']
    if args.years is not None:
        lines.append(f'"Years in Loan: ",{single_text(single(args.years))}')
        months = half_even(Fraction(12.0 * float(args.years)))
    else:
        months = half_even(Fraction(args.months))
        lines.append(f'"Months in Loan: ",{months}')
    if args.loan_months is not None:
        months = args.loan_months
    date = f"#{start[0]:04d}-{start[1]:02d}-{start[2]:02d}#" if start else ""
    lines.append(f'"Loan Starting Date: ",{date}')

    if args.payment is not None:
        payment = currency(Fraction(args.payment))
    else:
        a, r = float(args.amount), float(args.rate)
        i = r / 1200.0
        if math.pow(1.0 + i, months) == 1.0 and months > 0:  # no growth: equal parts
            payment = currency(a / months)
        else:
            try:
                payment = currency((a * r / 1200.0) / (1.0 - 1.0 / math.pow(1.0 + i, months)))
            except ZeroDivisionError:  # a term of 0: the formula has no value
                payment = currency(Fraction(args.previous_payment))
    rate4 = currency(Fraction(rate))
    balance = loan_amount
    for m in range(1, months + 1):
        product = half_even(Fraction(balance * rate4, SCALE))  # Currency × Currency, rounded
        interest = currency(float(Fraction(product, SCALE)) / 1200.0)
        principal = payment - interest
        balance -= principal
        year = (m - 1) // 12 + 1
        date = date_text(add_months(start, m)) if start else ""
        lines.append(f'"Year {year}","Payment {m}",{date},{single_text(rate)},'
                     f"{currency_text(payment)},{currency_text(interest)},"
                     f"{currency_text(principal)},0,{currency_text(balance)}")
    sys.stdout.buffer.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


main()
