#!/usr/bin/env bash
# Where users wait, each as a ratio against a yardstick timed in the same run, so that the load
# of a shared machine cancels out (medians of RUNS alternating runs, whole processes):
#   - the PDF report of a 40-year loan (`report anniversary --pdf`) ÷ its CSV schedule;
#   - the same report ÷ a bare QGuiApplication that writes a one-line PDF, Qt's own floor;
#   - the desktop program's first frame ÷ an empty Qt Widgets window's, under Xvfb, from process
#     start to the first paint: with an empty program folder, and with the working file of a
#     40-year loan (the boxes and year buttons filled in);
#   - `schedule` of the 40-year loan as CSV ÷ a program that only creates a QCoreApplication.
#   scripts/measure-ratios.sh [BUILD_FOLDER [RUNS]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
runs=${2:-21}
for program in korvel korvel-cli korvel_empty_window korvel_empty_core korvel_one_line_pdf; do
  [[ -x "$build/$program" ]] || { echo "build $build first (scripts/build.sh)"; exit 2; }
done
command -v Xvfb > /dev/null || { echo "Xvfb is needed (scripts/setup.sh installs it)"; exit 2; }

export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 TZ=UTC
data=$(mktemp -d)
empty=$(mktemp -d)
# The yardsticks are bare Qt programs, which would each warn that the variable is not set.
runtime=
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2> /dev/null
  rm -rf "$data" "$empty"
  if [[ -n "$runtime" ]]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT

# The working file of a 40-year loan, written by the program's own calculation.
QT_QPA_PLATFORM=offscreen "$build/korvel-cli" run - --data-dir "$data" > /dev/null <<'SCRIPT'
set MDIForm1.LoanName Forty years
set MDIForm1.p 250000
set MDIForm1.r 6.5
set MDIForm1.YM 40
set MDIForm1.d 1/15/2024
click MDIForm1.NewLoanCalculation
SCRIPT
rm -f "$data/korvel.lock"

# A display of its own: Xvfb picks a free number and writes it to the descriptor given.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
read -r -t 10 -u "$displayfd" display || { echo "Xvfb did not start"; exit 1; }
exec {displayfd}>&-

python3 - "$build" "$data" ":$display" "$runs" "$empty" <<'PY'
import os, statistics, subprocess, sys, time
build, data, display, runs, empty = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
cli = os.path.join(build, "korvel-cli")
offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
xcb = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display, KORVEL_STARTUP_PROBE="1")
pdf = os.path.join(data, "report.pdf")
loan = ["--amount", "250000", "--rate", "6.5", "--years", "40", "--start", "2024-01-15"]

def whole(args, env):
    start = time.perf_counter_ns()
    subprocess.run(args, env=env, stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter_ns() - start) / 1e6

def first_frame(args, env):
    # The probe prints the wall clock at the first paint. Each start finds the display server
    # idle, as a person's would: one right after another's exit waits for the server to tidy up
    # after it, which favoured whichever program ran first in a pair.
    time.sleep(0.15)
    start = time.time_ns()
    out = subprocess.run(args, env=env, stdout=subprocess.PIPE, check=True, timeout=20).stdout
    shown = [int(l.split()[1]) for l in out.decode().splitlines() if l.startswith("shown ")]
    if not shown:
        sys.exit(f"{args[0]}: no window shown")
    return (shown[0] - start) / 1e6

pairs = [
    ("PDF report ÷ CSV schedule, 40 years",
     lambda: whole([cli, "report", "anniversary", "--data-dir", data, "--pdf", pdf], offscreen),
     lambda: whole([cli, "schedule", *loan, "--format", "csv"], offscreen)),
    ("PDF report ÷ a bare QGuiApplication writing a one-line PDF (the floor)",
     lambda: whole([cli, "report", "anniversary", "--data-dir", data, "--pdf", pdf], offscreen),
     lambda: whole([os.path.join(build, "korvel_one_line_pdf"), pdf + ".floor"], offscreen)),
    ("desktop first frame, empty program folder ÷ empty Qt Widgets window, Xvfb",
     lambda: first_frame([os.path.join(build, "korvel"), "--data-dir", empty], xcb),
     lambda: first_frame([os.path.join(build, "korvel_empty_window")], xcb)),
    ("desktop first frame, 40-year working file ÷ empty Qt Widgets window, Xvfb",
     lambda: first_frame([os.path.join(build, "korvel"), "--data-dir", data], xcb),
     lambda: first_frame([os.path.join(build, "korvel_empty_window")], xcb)),
    ("schedule CSV ÷ empty QCoreApplication",
     lambda: whole([cli, "schedule", *loan, "--format", "csv"], offscreen),
     lambda: whole([os.path.join(build, "korvel_empty_core")], offscreen)),
]
for name, measured, yardstick in pairs:
    measured(); yardstick()  # warms the caches (fonts, plugins) as a second start would find them
    a, b, ratios = [], [], []
    for _ in range(runs):
        a.append(measured()); b.append(yardstick())
        ratios.append(a[-1] / b[-1])
    print(f"{name}: {statistics.median(ratios):.2f} "
          f"({statistics.median(a):.1f} ms ÷ {statistics.median(b):.1f} ms, median of {runs} pairs)")
PY

# The extra payment every month at 0 % with one cent from payment 1 ÷ the New Loan Calculation of
# the same term, at 360, 6,000 and 32,767 months (whole processes, medians of RUNS alternating
# runs; the working file is put back before each run, outside the time). One pass over the rows
# keeps it within a few times the calculation at every term.
extra=$(mktemp -d)
trap 'cleanup; rm -rf "$extra"' EXIT
python3 - "$build" "$extra" "$runs" <<'PY'
import os, shutil, statistics, subprocess, sys, time
build, folder, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
cli = os.path.join(build, "korvel-cli")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

def script(name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path

def run(path, data):
    start = time.perf_counter_ns()
    subprocess.run([cli, "run", path, "--data-dir", data], env=env, stdout=subprocess.DEVNULL,
                   check=True)
    return (time.perf_counter_ns() - start) / 1e6

extra = script("extra.kvs", "click MDIForm1.ExtraMonthly\nset frmExtra.XPay 0.01\n"
                            "set frmExtra.FirstPay 1\nclick frmExtra.Command1\n")
for months in (360, 6000, 32767):
    new = script(f"new{months}.kvs",
                 "set MDIForm1.p 100000\nset MDIForm1.r 0\nclick MDIForm1.OptionMonth\n"
                 f"set MDIForm1.YM {months}\nset MDIForm1.d 1/15/2025\n"
                 "click MDIForm1.NewLoanCalculation\n")
    calculated, updated = os.path.join(folder, f"new{months}"), os.path.join(folder, f"x{months}")
    os.makedirs(calculated)
    run(new, calculated)
    fresh = os.path.join(folder, f"workfile{months}.dat")
    shutil.copy(os.path.join(calculated, "workfile.dat"), fresh)
    os.makedirs(updated)

    def measured():
        for name in ("workfile.dat", "workfile.bk1", "korvel.lock"):
            path = os.path.join(updated, name)
            if os.path.exists(path):
                os.remove(path)
        shutil.copy(fresh, os.path.join(updated, "workfile.dat"))
        return run(extra, updated)

    measured(); run(new, calculated)
    a, b, ratios = [], [], []
    for _ in range(runs):
        a.append(measured()); b.append(run(new, calculated))
        ratios.append(a[-1] / b[-1])
    print(f"extra payment every month ÷ New Loan Calculation, {months} months: "
          f"{statistics.median(ratios):.2f} ({statistics.median(a):.1f} ms ÷ "
          f"{statistics.median(b):.1f} ms, median of {runs} pairs; at most 3)")
PY
