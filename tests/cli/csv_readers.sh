#!/usr/bin/env bash
# The CSV reads as a spreadsheet or a database import reads it, without skipping a row: Python's
# csv.DictReader finds the columns in its one header row, --with-loan adds the loan's values to
# every row, and --decimal-comma read back the way a decimal-comma spreadsheet reads it (fields
# split at semicolons, a comma for the decimals) gives the same numbers as the default form.
#   csv_readers.sh KORVEL_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
loan=(schedule --amount 1264.136 --rate 7.5 --months 14 --start 1997-01-15 --format csv
      --name "Home; sweet, home")
"$cli" "${loan[@]}" > "$work/plain.csv"
"$cli" "${loan[@]}" --with-loan > "$work/loan.csv"
"$cli" "${loan[@]}" --with-loan --decimal-comma > "$work/comma.csv"

python3 - "$work" <<'PYTHON'
import csv, sys
work = sys.argv[1]
table = ["Year", "Payment", "Date", "Rate (%)", "Monthly Payment ($)", "Interest ($)",
         "Principal ($)", "Extra Payment ($)", "Balance ($)"]
loan = ["Loan Name", "Amount of Loan ($)", "Initial Interest Rate (%)", "Term", "Term Unit",
        "Loan Starting Date"]
failed = False

def check(what, ok):
    global failed
    if not ok:
        print(what)
        failed = True

def rows(name, **dialect):
    with open(f"{work}/{name}", newline="", encoding="utf-8") as f:
        reader = csv.DictReader(f, **dialect)
        return reader.fieldnames, list(reader)

names, plain = rows("plain.csv")
check(f"the columns of the CSV: {names}", names == table)
check(f"{len(plain)} rows, not 14", len(plain) == 14)
check(f"the payments: {[r['Payment'] for r in plain]}",
      [int(r["Payment"]) for r in plain] == list(range(1, 15)))
check(f"the first row: {plain[0]}", plain[0]["Date"] == "1997-02-15" and plain[0]["Year"] == "1")
check(f"the last balance: {plain[-1]['Balance ($)']}", abs(float(plain[-1]["Balance ($)"])) < 0.01)

names, withLoan = rows("loan.csv")
check(f"the columns with --with-loan: {names}", names == loan + table)
check("--with-loan changed the table's own columns",
      [{k: r[k] for k in table} for r in withLoan] == plain)
check(f"the loan's values: {withLoan[0]}",
      all(r["Loan Name"] == "Home; sweet, home" and r["Amount of Loan ($)"] == "1264.136" and
          r["Initial Interest Rate (%)"] == "7.5" and r["Term"] == "14" and
          r["Term Unit"] == "months" and r["Loan Starting Date"] == "1997-01-15"
          for r in withLoan))

# A decimal-comma spreadsheet: semicolons between fields, "1264,136" is 1264.136.
names, comma = rows("comma.csv", delimiter=";")
check(f"the columns with --decimal-comma: {names}", names == loan + table)
numeric = [c for c in loan + table if c.endswith(")") or c in ("Year", "Payment", "Term")]
for a, b in zip(withLoan, comma):
    for column in numeric:
        check(f"{column}: {b[column]!r} reads as another number than {a[column]!r}",
              float(b[column].replace(",", ".")) == float(a[column]) and "." not in b[column])
    check("a text changed with --decimal-comma",
          (b["Loan Name"], b["Date"], b["Term Unit"]) == (a["Loan Name"], a["Date"], a["Term Unit"]))
check("rows lost with --decimal-comma", len(comma) == len(withLoan))
sys.exit(1 if failed else 0)
PYTHON
