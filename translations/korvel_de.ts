<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <message>
        <source>it is larger than 64 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the link belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more rows than a loan can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>, row %1</source>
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
    <message>
        <source>How Compare Scenarios Works It Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvel</name>
    <message>
        <source>The amount added to the extra payment of every payment from the one named to the end of the loan, as Update adds it year by year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance before the payment named borrowed anew at the new rate over the months of the term that are left, as a New Loan Calculation works it out; the extra payments already stored stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half of each month&apos;s payment every 14 days from 14 days after the start; interest at the rate ÷ 26 for each 14 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: line %2 is not a payment row.</source>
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
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the job has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not finish the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer reported an error</source>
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
    <message>
        <source>Another Korvel is using the folder &apos;%1&apos;.</source>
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
    <message>
        <source>unknown escape \%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start while the program runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program has ended; only start can follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown verb %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown form %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the form %1 is not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad control index in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown control %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a control is needed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control %1 is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot type into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the list of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key needs a target and a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close takes a form: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the form %1 has no title bar to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose needs a path or cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer needs text or pdf and a path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a message box came up with no answer queued for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queued answer OK is not a button of the message box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file dialog came up with no choice queued for it</source>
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
    <name>YearItem</name>
    <message>
        <source>Current Rate and Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Interest Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Principle Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Extra Payment</source>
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
    <message>
        <source>Status</source>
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
  opened as File &gt; Open opens it, once the program has started; when another Korvel
  is using the program folder, FILE goes to that one, which opens it.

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
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli calc [--amount A] [--rate R] [--years Y | --months M] [--payment P]
  Solves a fixed-rate loan for the one of the four figures left out: the amount, the
  annual rate in percent, the term or the monthly payment. Give the other three.
  The amount, the term and the payment come from the loan calculator&apos;s formulas (at a
  rate of 0, the straight ones: payment = amount / months); the rate is found by
  Newton&apos;s method kept inside a bracket that holds the answer.
  Prints the four figures; money to the cent, the rate to three decimals.
  Numbers take a period for decimals and no grouping, whatever the locale.
  Exit status: 0 solved, 1 the figures have no answer or the output cannot be written,
  2 a bad argument.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give three of --amount, --rate, --years or --months, and --payment; the fourth is solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli calc: a monthly payment of %1 never pays off the loan: the first month&apos;s interest is %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli calc: no interest rate makes %1 payments of %2 pay off %3: together they come to less than the amount
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli calc: these figures have no answer
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli calc: the answer is too large for an amount of money
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>play a script of what a person does at the windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the schedule of a fixed-rate loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the schedule of the working loan or a loan file as CSV or JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a report of the working loan or a loan file to a PDF or text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solve one unknown among amount, rate, term and payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare the working loan or a loan file with extra payments, refinancing, biweekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
options:
  --data-dir DIR  the program folder (workfile.dat, its backups, korvel.lst)
  --help          this help; `korvel-cli help COMMAND` or
                  `korvel-cli COMMAND --help` tells more about one command
  --version       the program&apos;s name and version
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli: --data-dir needs a folder
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli: there is no command &apos;%1&apos;; korvel-cli --help lists them
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli %1: cannot read &apos;%2&apos;: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli %1: &apos;%2&apos; is not a Korvel loan file
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a %2 number with a period for decimals, such as %3, not &apos;%4&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be at most 1000000000000, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be at most 500 (percent a year), not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --years or --months, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--years or --months is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must give at most 32767 months, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli report LAYOUT [--year N] [LOANFILE] (--pdf FILE | --text FILE)
                         [--data-dir DIR]
  Prints one report of the working loan (workfile.dat in the program folder), or of a loan
  file, as the print dialog does, into FILE (replacing it). Only reads; takes no lock.
  LAYOUT
    anniversary       the entire loan by anniversary year
    calendar          the entire loan by calendar year
    anniversary-year  one loan year: --year N, counted from 1
    calendar-year     one calendar year: --year N, e.g. 1998
  --pdf FILE   a PDF document
  --text FILE  the text rendering of the printed pages
  FILE - is standard output.
  A FILE that holds a loan or is one of the program folder&apos;s own files is refused.
  Exit status: 0 done, 1 the file cannot be read, is no loan file or the report cannot be
  written, 2 a bad argument.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUT is missing: anniversary, calendar, anniversary-year or calendar-year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAYOUT must be anniversary, calendar, anniversary-year or calendar-year, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--year is needed for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--year must be a whole number from 1, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--year is only for anniversary-year and calendar-year, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --pdf FILE and --text FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli report: cannot write &apos;%1&apos;: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  Plays a script of what a person does at the windows and prints what they show.
  SCRIPT is a file of commands, or - for standard input.
  Exit status: 0 every line ran, 1 the output cannot be written or the program folder
  cannot be used, 2 a script error, 3 a dialog nobody answered, 4 another Korvel is using
  the program folder.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT is a file of commands, or - for standard input.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE
                           [--name TEXT] [--format csv|json|text] [--with-loan]
                           [--decimal-comma]
  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the
  New Loan Calculation computes it. The program folder is not touched.
  --amount A        the amount of the loan: 250000, 1234.56
  --rate R          the annual interest rate in percent: 7.5; 0 gives equal
                    payments of A / n
  --years Y         the term in years (2.5 gives 30 payments), or
  --months M        the term in months, a whole number
  --start DATE      the starting date: 1997-01-15, or the locale&apos;s short form with a
                    four-digit year (1/15/1997); payment 1 falls a month later
  --name TEXT       the loan description
  --format F        text (the default), csv or json, the forms of korvel-cli export
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale.
  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--months must be a whole number, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must give at least one payment, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start must be a date such as 1997-01-15 or %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format must be csv, json or text, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvel-cli: cannot write the output: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --with-loan       with csv: the loan&apos;s values (name, amount, rate, term, term unit,
                    starting date) as the first six columns of every row
  --decimal-comma   with csv: fields split by semicolons and numbers with a decimal
                    comma (1264,136), for a spreadsheet whose locale writes one (de_DE,
                    fr_FR); without it, commas and a decimal period, for one that writes
                    a period (en_US). Choose what the spreadsheet reads: the wrong one
                    gives amounts a thousand times too large, or a single column.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is only for --format csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Name: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of Loan: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Interest Rate: %1 %
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Starting Date: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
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
        <source>Monthly Payment</source>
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
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
