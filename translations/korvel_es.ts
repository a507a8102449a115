<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Korvel: Loan Amortization Based on Anniversary Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization Based on Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MonthlyPay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Payment:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Payment:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Payment Without Any Early Payment:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Saved From The Extra Principle Payments:  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>to %1, not paid off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1, paid off %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1, paid off with payment %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance from %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: balance from %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Disclaimer</name>
    <message>
        <source>This program is distributed &apos;as is&apos;, without any warranty of any kind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Korvel will not write through &apos;%1&apos;: the link belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source>Korvel Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Do A Fixed Rate Loan Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in Years or Months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Double click in the Starting Date box will put today&apos;s date in the box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Input any other information in Loan Decription for you to identify the loan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Do the calculation by click Calculate Menu/New Loan Calculation or simply push Ctrl+N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. You can now view amortization table by clicking a numeric button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Click anywhere below the numeric buttons brings this year&apos;s amortization table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Do An Adjustable Rate Loan Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Do the same as in a fixed rate loan calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Go to the amortiztion table of a particular year by clicking a numeric button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Change the interest rate, calculate (click &lt;Calculate&gt;) or input the new monthly payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Do A Loan With Extra Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Go to the amortization table of a particular year by clicking a numeric button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Input extra payments in the amortization table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The &lt;Update&gt; button does not change the amortization table before the current year but set the future interest rate and monthly payment to the same as the current year.  The &quot;Interest Saved&quot; is calculated by comparing the interests with and without extra payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Korvel cannot open &apos;%1&apos;: it is not a Korvel loan file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Korvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Interest Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Loan Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo New Loan Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Payment Every &amp;Month...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;This-Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;Scenarios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click for today&apos;s date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramLock</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Korvel on %1 is using the folder &apos;%2&apos;. If no Korvel runs on %1, remove &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplaceGuard</name>
    <message>
        <source>Korvel will not export over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel will not print over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Korvel could not print the report: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>Korvel cannot use a loan file name with a double quote or a line break: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes to &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>the line is longer than 64 KB: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedBoxes</name>
    <message>
        <source>type a percentage such as 6.5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a payment number such as 13.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the amount of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a number such as 200000 or 200,000.00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a number of years or months such as 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the starting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a date such as %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type an amount such as 1,264.14.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extra payment of payment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type an amount such as 500, or 0 for none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extra payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type an amount such as 200.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payment number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type an amount such as 10000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type a rate such as 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel cannot use &apos;%1&apos; as %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearItemView</name>
    <message>
        <source>entire loan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Balance Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance without extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no schedule to chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal, extra payments included: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLoan</name>
    <message>
        <source>Your Minimum Monthly Payment Is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Years or<byte value="xd"/>
%2 Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpayable Loan !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years in Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months in Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate one unknown by giving the interest rate and two other known numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years In Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Payment ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Anniversary Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview A Specific Anniversary Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview A Specific Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print Loan Amortization Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Anniversary Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print A Specific Aniversary Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print A Specific Calendar Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was saved as &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvel</name>
    <message>
        <source>usage: korvel [--data-dir DIR] [FILE]
  Korvel, the loan amortization manager: the desktop program. FILE, a loan file, is
  opened as File &gt; Open opens it, once the program has started.

options:
  --data-dir DIR  the program folder (workfile.dat, its backups, korvel.lst); else
                  $KORVEL_DATA_DIR, else ~/.local/share/korvel
  --help          this help
  --version       the program&apos;s name and version

Exit status: 0 done, 1 the program folder cannot be used, 2 a bad argument, 4 another
Korvel is using the program folder.

korvel-cli runs the same windows without a display, and prints, exports and reports.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvel-cli</name>
    <message>
        <source>korvel-cli: cannot read the script &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
