#!/usr/bin/env bash
# Every JSON document korvel-cli writes (export, schedule, compare) and the desktop's export
# (its recorded scenario output) is valid against docs/korvel-json.schema.json; a document
# without its "format", of another version or with a key the schema does not know is not, so
# the schema is no blanket yes.
#   json_matches_schema.sh KORVEL_CLI SOURCE_DIR
set -euo pipefail
cli=$1 source=$2
fixtures="$source/tests/cli/fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

"$cli" export "$fixtures/loan-200000.dat" --format json > "$work/export.json"
"$cli" export "$fixtures/header-only.dat" --format json > "$work/export-header-only.json"
"$cli" export - --format json < "$fixtures/rate-changes.dat" > "$work/export-rate-changes.json"
"$cli" schedule --amount 1000 --rate 0 --months 5 --start 2024-01-31 --format json \
  > "$work/schedule.json"
"$cli" compare "$fixtures/loan-200000.dat" --extra-monthly 200 --lump-sum 10000@60 \
  --refinance 5@61 --biweekly --format json > "$work/compare.json"
"$cli" compare "$fixtures/loan-200000-undated.dat" --extra-monthly 50 --format json \
  > "$work/compare-undated.json"
"$cli" compare "$fixtures/loan-200000.dat" --recast 10000@60 --extra-yearly 1000@12 \
  --biweekly-plan=2.50 --extra-monthly 200@1-60 --format json > "$work/compare-more-kinds.json"
cp "$source/tests/scenarios/window_export.expect/schedule.json" "$work/window-export.json"

python3 - "$source/docs/korvel-json.schema.json" "$work" <<'PYTHON'
import copy, json, pathlib, sys
import jsonschema

schema = json.loads(pathlib.Path(sys.argv[1]).read_text())
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
fail = False
documents = {}
for path in sorted(pathlib.Path(sys.argv[2]).glob("*.json")):
    document = json.loads(path.read_text())
    documents[path.stem] = document
    errors = list(validator.iter_errors(document))
    if errors:
        fail = True
        print(f"{path.name}: {errors[0].json_path}: {errors[0].message}")

# name | document | what is changed in it
def without(key):
    return lambda d: d.pop(key)
def setting(key, value):
    return lambda d: d.__setitem__(key, value)
def row_setting(array, key, value):
    return lambda d: d[array][0].__setitem__(key, value)
refused = [
    ("schedule without format", "export", without("format")),
    ("schedule of version 2", "export", setting("version", 2)),
    ("schedule named a comparison", "export", setting("format", "korvel-comparison")),
    ("schedule with an unknown key", "export", setting("total", 1)),
    ("payment with an amount as text", "export", row_setting("payments", "balance", "12.50")),
    ("payment with a date of another form", "export", row_setting("payments", "date", "1/15/2025")),
    ("comparison without version", "compare", without("version")),
    ("comparison of version 1", "compare", setting("version", 1)),
    ("comparison column without its fee", "compare", lambda d: d["columns"][0].pop("fee")),
    ("comparison of an unknown scenario", "compare", row_setting("columns", "scenario", "bonus")),
    ("comparison column without its reason", "compare",
     lambda d: d["columns"][0].pop("reason")),
]
for name, source, change in refused:
    document = copy.deepcopy(documents[source])
    change(document)
    if validator.is_valid(document):
        fail = True
        print(f"{name}: the schema takes it")
sys.exit(1 if fail else 0)
PYTHON
