<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Korvel: Loan Amortization Based on Anniversary Year</source>
        <translation>Korvel: Tilgungsplan nach Darlehensjahren</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization Based on Calendar Year</source>
        <translation>Korvel: Tilgungsplan nach Kalenderjahren</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel: Tilgungsplan</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Year No. %1</source>
        <translation>Jahr Nr. %1</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Pay #</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>MonthlyPay</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principle</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra Pay</source>
        <translation>Sondertilg.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Total Interest Payment:  %1</source>
        <translation>Zinsen insgesamt:  %1</translation>
    </message>
    <message>
        <source>Total Payment:  %1</source>
        <translation>Zahlungen insgesamt:  %1</translation>
    </message>
    <message>
        <source>Total Payment Without Any Early Payment:  %1</source>
        <translation>Zahlungen insgesamt ohne Sondertilgungen:  %1</translation>
    </message>
    <message>
        <source>Interest Saved From The Extra Principle Payments:  %1</source>
        <translation>Zinsersparnis durch die Sondertilgungen:  %1</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>to %1, not paid off</source>
        <translation>auf %1, nicht getilgt</translation>
    </message>
    <message>
        <source>to %1, paid off %2</source>
        <translation>auf %1, getilgt im %2</translation>
    </message>
    <message>
        <source>to %1, paid off with payment %2</source>
        <translation>auf %1, getilgt mit Rate %2</translation>
    </message>
    <message>
        <source>Balance from %1 %2</source>
        <translation>Restschuld von %1 %2</translation>
    </message>
    <message>
        <source>%1: balance from %2 %3</source>
        <translation>%1: Restschuld von %2 %3</translation>
    </message>
</context>
<context>
    <name>Disclaimer</name>
    <message>
        <source>This program is distributed &apos;as is&apos;, without any warranty of any kind.</source>
        <translation>Dieses Programm wird &apos;wie besehen&apos; verbreitet, ohne jegliche Gewährleistung.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Korvel will not write through &apos;%1&apos;: the link belongs to another user.</source>
        <translation>Korvel schreibt nicht durch &apos;%1&apos; hindurch: Die Verknüpfung gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>sie ist größer als 64 MB</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the link belongs to another user</source>
        <translation>die Verknüpfung gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it has more rows than a loan can have</source>
        <translation>sie hat mehr Zeilen, als ein Darlehen haben kann</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: %2.</source>
        <translation>Korvel kann &apos;%1&apos; nicht lesen: %2.</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>, row %1</source>
        <translation>, Zeile %1</translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source>Korvel Instruction</source>
        <translation>Korvel-Anleitung</translation>
    </message>
    <message>
        <source>How To Do A Fixed Rate Loan Calculation</source>
        <translation>Darlehen mit festem Zinssatz berechnen</translation>
    </message>
    <message>
        <source>1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in Years or Months.</source>
        <translation>1. Geben Sie Darlehensbetrag, Anfangszinssatz, Startdatum und Laufzeit in Jahren oder Monaten ein.</translation>
    </message>
    <message>
        <source>Note: Double click in the Starting Date box will put today&apos;s date in the box.</source>
        <translation>Hinweis: Ein Doppelklick in das Feld Startdatum setzt das heutige Datum ein.</translation>
    </message>
    <message>
        <source>2. Input any other information in Loan Decription for you to identify the loan.</source>
        <translation>2. Geben Sie unter Beschreibung beliebige weitere Angaben ein, an denen Sie das Darlehen erkennen.</translation>
    </message>
    <message>
        <source>3. Do the calculation by click Calculate Menu/New Loan Calculation or simply push Ctrl+N.</source>
        <translation>3. Berechnen Sie über das Menü Berechnen/Neue Darlehensberechnung oder einfach mit Strg+N.</translation>
    </message>
    <message>
        <source>4. You can now view amortization table by clicking a numeric button.</source>
        <translation>4. Jetzt können Sie den Tilgungsplan ansehen, indem Sie auf eine Zahlenschaltfläche klicken.</translation>
    </message>
    <message>
        <source>Note: Click anywhere below the numeric buttons brings this year&apos;s amortization table.</source>
        <translation>Hinweis: Ein Klick unterhalb der Zahlenschaltflächen öffnet den Tilgungsplan dieses Jahres.</translation>
    </message>
    <message>
        <source>How to Do An Adjustable Rate Loan Calculation</source>
        <translation>Darlehen mit variablem Zinssatz berechnen</translation>
    </message>
    <message>
        <source>1. Do the same as in a fixed rate loan calculation.</source>
        <translation>1. Gehen Sie wie bei einem Darlehen mit festem Zinssatz vor.</translation>
    </message>
    <message>
        <source>2. Go to the amortiztion table of a particular year by clicking a numeric button.</source>
        <translation>2. Öffnen Sie den Tilgungsplan eines bestimmten Jahres, indem Sie auf eine Zahlenschaltfläche klicken.</translation>
    </message>
    <message>
        <source>3. Change the interest rate, calculate (click &lt;Calculate&gt;) or input the new monthly payment.</source>
        <translation>3. Ändern Sie den Zinssatz und klicken Sie auf &lt;Berechnen&gt; oder geben Sie die neue Monatsrate ein.</translation>
    </message>
    <message>
        <source>4. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>4. Klicken Sie auf &lt;Anwenden&gt;, um den Tilgungsplan zu aktualisieren.</translation>
    </message>
    <message>
        <source>How To Do A Loan With Extra Payments</source>
        <translation>Darlehen mit Sondertilgungen berechnen</translation>
    </message>
    <message>
        <source>1. Go to the amortization table of a particular year by clicking a numeric button.</source>
        <translation>1. Öffnen Sie den Tilgungsplan eines bestimmten Jahres, indem Sie auf eine Zahlenschaltfläche klicken.</translation>
    </message>
    <message>
        <source>2. Input extra payments in the amortization table.</source>
        <translation>2. Geben Sie die Sondertilgungen im Tilgungsplan ein.</translation>
    </message>
    <message>
        <source>3. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>3. Klicken Sie auf &lt;Anwenden&gt;, um den Tilgungsplan zu aktualisieren.</translation>
    </message>
    <message>
        <source>Note: The &lt;Update&gt; button does not change the amortization table before the current year but set the future interest rate and monthly payment to the same as the current year.  The &quot;Interest Saved&quot; is calculated by comparing the interests with and without extra payments.</source>
        <translation>Hinweis: Die Schaltfläche &lt;Anwenden&gt; ändert den Tilgungsplan vor dem aktuellen Jahr nicht, setzt aber den künftigen Zinssatz und die künftige Monatsrate auf die Werte des aktuellen Jahres.  Die &quot;Zinsersparnis&quot; wird berechnet, indem die Zinsen mit und ohne Sondertilgungen verglichen werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How Compare Scenarios Works It Out</source>
        <translation>So rechnet der Szenarienvergleich</translation>
    </message>
</context>
<context>
    <name>Korvel</name>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it.</source>
        <translation>Der Betrag, der einmalig der Sondertilgung der genannten Rate hinzugefügt wird, so wie Anwenden ihn hinzufügt.</translation>
    </message>
    <message>
        <source>Half of each month&apos;s payment every 14 days from 14 days after the start; interest at the rate ÷ 26 for each 14 days.</source>
        <translation>Die Hälfte jeder Monatsrate alle 14 Tage ab 14 Tagen nach dem Beginn; Zinsen zum Zinssatz ÷ 26 für je 14 Tage.</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>nicht berechenbar</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: line %2 is not a payment row.</source>
        <translation>Korvel kann &apos;%1&apos; nicht lesen: Zeile %2 ist keine Ratenzeile.</translation>
    </message>
    <message>
        <source>Extra every month</source>
        <translation>Monatl. Sondertilgung</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Einmalzahlung</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Umschuldung</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>14-täglich</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2</source>
        <translation>%1 mehr im Monat ab Rate %2</translation>
    </message>
    <message>
        <source>%1 at payment %2</source>
        <translation>%1 bei Rate %2</translation>
    </message>
    <message>
        <source>%1% from payment %2</source>
        <translation>%1 % ab Rate %2</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Anzahl Raten</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Tilgungsende</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Zahlungen gesamt</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Zinsersparnis</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Zeitersparnis</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Aktuelles Darlehen</translation>
    </message>
    <message>
        <source>Not paid off</source>
        <translation>Nicht getilgt</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount added to the extra payment of every payment from the one named to the last one given, or to the end of the loan, as Update adds it year by year.</source>
        <translation>Der Betrag, der der Sondertilgung jeder Rate von der genannten bis zur angegebenen letzten oder bis zum Ende des Darlehens hinzugefügt wird, so wie Anwenden ihn Jahr für Jahr hinzufügt.</translation>
    </message>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it; then the balance left borrowed anew at that payment&apos;s rate over the rest of the term, as a New Loan Calculation works it out: the same end, a lower payment.</source>
        <translation>Der Betrag, der einmalig der Sondertilgung der genannten Rate hinzugefügt wird, so wie Anwenden ihn hinzufügt; dann die Restschuld, neu finanziert zum Zinssatz dieser Rate über die restliche Laufzeit, wie bei einer Neuen Darlehensberechnung: dasselbe Ende, eine niedrigere Rate.</translation>
    </message>
    <message>
        <source>The amount added to the extra payment of the payment named and of every twelfth payment after it, to the end of the loan, as Update adds it year by year.</source>
        <translation>Der Betrag, der der Sondertilgung der genannten Rate und jeder zwölften Rate danach bis zum Ende des Darlehens hinzugefügt wird, so wie Anwenden ihn Jahr für Jahr hinzufügt.</translation>
    </message>
    <message>
        <source>One twelfth of each month&apos;s payment (to 0.0001, ties to even; after a rate change, of the new payment) added to its extra payment, as Update adds it year by year; the fee paid each month, in the total paid.</source>
        <translation>Ein Zwölftel der Rate jedes Monats (auf 0.0001, bei Gleichstand zur geraden Ziffer; nach einer Zinsänderung der neuen Rate) zu seiner Sondertilgung hinzugefügt, so wie Anwenden es Jahr für Jahr hinzufügt; die Gebühr jeden Monat gezahlt, in den Zahlungen gesamt enthalten.</translation>
    </message>
    <message>
        <source>Lump sum and recast</source>
        <translation>Einmalz., neue Rate</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Jährl. Sondertilgung</translation>
    </message>
    <message>
        <source>Biweekly plan</source>
        <translation>14-tägl. Plan</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2 to %3</source>
        <translation>%1 mehr im Monat von Rate %2 bis %3</translation>
    </message>
    <message>
        <source>%1 at payment %2, recast</source>
        <translation>%1 bei Rate %2, neu berechnet</translation>
    </message>
    <message>
        <source>%1 a year from payment %2</source>
        <translation>%1 im Jahr ab Rate %2</translation>
    </message>
    <message>
        <source>Biweekly plan, %1 a month</source>
        <translation>14-tägl. Plan, %1 im Monat</translation>
    </message>
    <message>
        <source>Payment after recast</source>
        <translation>Rate nach Neuberechnung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Not charged</source>
        <translation>Nicht berechnet</translation>
    </message>
    <message>
        <source>Mortgage insurance: each month the yearly rate ÷ 12 percent of the loan amount, rounded to cents (halves to even), for every payment up to and including the first after which the balance is at most the share of the home value.</source>
        <translation>Hypothekenversicherung: jeden Monat der Jahressatz ÷ 12 Prozent des Darlehensbetrags, auf Cent gerundet (Hälften zur geraden Zahl), für jede Rate bis einschließlich der ersten, nach der der Saldo höchstens den Anteil am Wert des Hauses beträgt.</translation>
    </message>
    <message>
        <source>Insurance paid</source>
        <translation>Versicherung gezahlt</translation>
    </message>
    <message>
        <source>Insurance ends after payment</source>
        <translation>Versicherung endet nach Rate</translation>
    </message>
    <message>
        <source>Total cost with insurance</source>
        <translation>Gesamtkosten mit Versicherung</translation>
    </message>
    <message>
        <source>pays the loan off (%1)</source>
        <translation>tilgt das Darlehen (%1)</translation>
    </message>
    <message>
        <source>pays the loan off in month %1</source>
        <translation>tilgt das Darlehen im Monat %1</translation>
    </message>
    <message>
        <source>ends the loan in the same month (%1)</source>
        <translation>beendet das Darlehen im selben Monat (%1)</translation>
    </message>
    <message>
        <source>ends the loan in the same month</source>
        <translation>beendet das Darlehen im selben Monat</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner (%2)</source>
        <translation>beendet das Darlehen %1 früher (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner</source>
        <translation>beendet das Darlehen %1 früher</translation>
    </message>
    <message>
        <source>ends the loan %1 later (%2)</source>
        <translation>beendet das Darlehen %1 später (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 later</source>
        <translation>beendet das Darlehen %1 später</translation>
    </message>
    <message>
        <source>%1 cannot be computed.</source>
        <translation>%1: nicht berechenbar.</translation>
    </message>
    <message>
        <source>%1 does not pay the loan off within its term.</source>
        <translation>%1 tilgt das Darlehen nicht innerhalb seiner Laufzeit.</translation>
    </message>
    <message>
        <source>%1 saves %2 of interest and %3.</source>
        <translation>%1 spart %2 Zinsen und %3.</translation>
    </message>
    <message>
        <source>%1 costs %2 more interest and %3.</source>
        <translation>%1 kostet %2 mehr Zinsen und %3.</translation>
    </message>
    <message>
        <source>Paying %1</source>
        <translation>%1 zu zahlen</translation>
    </message>
    <message>
        <source>Refinancing at %1</source>
        <translation>Eine Umschuldung zu %1</translation>
    </message>
    <message>
        <source>Paying half the payment every 14 days</source>
        <translation>Die halbe Rate alle 14 Tage zu zahlen</translation>
    </message>
    <message>
        <source>Paying %1 at payment %2 and recasting</source>
        <translation>%1 bei Rate %2 zu zahlen und neu zu berechnen</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month for %1 a month</source>
        <translation>Jeden Monat ein Zwölftel einer Rate mehr für %1 im Monat zu zahlen</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month</source>
        <translation>Jeden Monat ein Zwölftel einer Rate mehr zu zahlen</translation>
    </message>
    <message>
        <source>The balance before the payment named, with the costs when they are added to it, borrowed anew at the new rate over the new term or the months of the term that are left, as a New Loan Calculation works it out; the extra payments already stored stay. The points are a percentage of that balance, to cents, halves to even. It breaks even at the first payment at which the costs paid in cash, its payments since and its balance come to less than the working loan&apos;s.</source>
        <translation>Die Restschuld vor der genannten Rate, mit den Kosten, wenn sie ihr zugeschlagen werden, neu finanziert zum neuen Zinssatz über die neue Laufzeit oder die restliche Laufzeit, wie bei einer Neuen Darlehensberechnung; gespeicherte Sondertilgungen bleiben. Das Disagio ist ein Prozentsatz dieser Restschuld, auf Cent gerundet (Hälften zur geraden Zahl). Die Umschuldung amortisiert sich bei der ersten Rate, bei der die bar gezahlten Kosten, ihre Raten seitdem und ihre Restschuld zusammen weniger ergeben als beim aktuellen Darlehen.</translation>
    </message>
    <message>
        <source>%1% from payment %2 over %3</source>
        <translation>%1 % ab Rate %2 über %3</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Amortisationspunkt</translation>
    </message>
    <message>
        <source>With %1 of costs it never breaks even.</source>
        <translation>Bei %1 Kosten wird der Amortisationspunkt nie erreicht.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2.</source>
        <translation>Bei %1 Kosten ist der Amortisationspunkt bei Rate %2 erreicht.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2 (%3).</source>
        <translation>Bei %1 Kosten ist der Amortisationspunkt bei Rate %2 erreicht (%3).</translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Korvel cannot open &apos;%1&apos;: it is not a Korvel loan file.</source>
        <translation>Korvel kann &apos;%1&apos; nicht öffnen: Das ist keine Korvel-Darlehensdatei.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Loan File Name</source>
        <translation>Darlehensdatei</translation>
    </message>
    <message>
        <source>Loan Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Darlehensbetrag ($)</translation>
    </message>
    <message>
        <source>Starting Interest Rate (%)</source>
        <translation>Anfangszinssatz (%)</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>New Loan Calculation</source>
        <translation>Neue Darlehensberechnung</translation>
    </message>
    <message>
        <source>Undo New Loan Calculation</source>
        <translation>Neue Darlehensberechnung rückgängig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Undo Update</source>
        <translation>Anwenden rückgängig</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Darlehensrechner</translation>
    </message>
    <message>
        <source>Extra Payment Every &amp;Month...</source>
        <translation>Sondertilgung jeden &amp;Monat...</translation>
    </message>
    <message>
        <source>&amp;This-Year</source>
        <translation>Dieses &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation>Restschuld&amp;verlauf</translation>
    </message>
    <message>
        <source>Compare &amp;Scenarios</source>
        <translation>&amp;Szenarien vergleichen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Korvel</translation>
    </message>
    <message>
        <source>Double-click for today&apos;s date.</source>
        <translation>Doppelklick für das heutige Datum.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the job has ended</source>
        <translation>der Auftrag ist beendet</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <source>the printer could not finish the job</source>
        <translation>der Drucker konnte den Auftrag nicht abschließen</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>Loan Amortization</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel: Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>ProgramLock</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel konnte &apos;%1&apos; nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Another Korvel on %1 is using the folder &apos;%2&apos;. If no Korvel runs on %1, remove &apos;%3&apos;.</source>
        <translation>Ein anderes Korvel auf %1 verwendet den Ordner &apos;%2&apos;. Wenn auf %1 kein Korvel läuft, entfernen Sie &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Another Korvel is using the folder &apos;%1&apos;.</source>
        <translation>Ein anderes Korvel verwendet den Ordner &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
</context>
<context>
    <name>ReplaceGuard</name>
    <message>
        <source>Korvel will not export over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel überschreibt &apos;%1&apos; nicht beim Exportieren: Die Datei enthält ein Darlehen oder Korvels eigene Daten. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Korvel will not print over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel überschreibt &apos;%1&apos; nicht beim Drucken: Die Datei enthält ein Darlehen oder Korvels eigene Daten. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Korvel could not print the report: %1</source>
        <translation>Korvel konnte den Bericht nicht drucken: %1</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>Korvel cannot use a loan file name with a double quote or a line break: &apos;%1&apos;</source>
        <translation>Korvel kann keinen Darlehensdateinamen mit doppeltem Anführungszeichen oder Zeilenumbruch verwenden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save Changes to &apos;%1&apos;</source>
        <translation>Änderungen an &apos;%1&apos; speichern</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>the line is longer than 64 KB: %1</source>
        <translation>die Zeile ist länger als 64 KB: %1</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>unbekannte Escape-Sequenz \%1</translation>
    </message>
    <message>
        <source>start while the program runs</source>
        <translation>start, während das Programm läuft</translation>
    </message>
    <message>
        <source>the program has ended; only start can follow</source>
        <translation>das Programm ist beendet; nur start kann folgen</translation>
    </message>
    <message>
        <source>unknown verb %1</source>
        <translation>unbekanntes Verb %1</translation>
    </message>
    <message>
        <source>unknown form %1</source>
        <translation>unbekanntes Formular %1</translation>
    </message>
    <message>
        <source>the form %1 is not loaded</source>
        <translation>das Formular %1 ist nicht geladen</translation>
    </message>
    <message>
        <source>bad control index in %1</source>
        <translation>ungültiger Steuerelement-Index in %1</translation>
    </message>
    <message>
        <source>unknown control %1</source>
        <translation>unbekanntes Steuerelement %1</translation>
    </message>
    <message>
        <source>a control is needed: %1</source>
        <translation>ein Steuerelement wird benötigt: %1</translation>
    </message>
    <message>
        <source>the control %1 is disabled</source>
        <translation>das Steuerelement %1 ist deaktiviert</translation>
    </message>
    <message>
        <source>cannot type into %1</source>
        <translation>in %1 kann nicht getippt werden</translation>
    </message>
    <message>
        <source>%1 is not in the list of %2</source>
        <translation>%1 steht nicht in der Liste von %2</translation>
    </message>
    <message>
        <source>key needs a target and a key</source>
        <translation>key braucht ein Ziel und eine Taste</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>unbekannte Taste %1</translation>
    </message>
    <message>
        <source>close takes a form: %1</source>
        <translation>close erwartet ein Formular: %1</translation>
    </message>
    <message>
        <source>the form %1 has no title bar to close</source>
        <translation>das Formular %1 hat keine Titelleiste zum Schließen</translation>
    </message>
    <message>
        <source>unknown answer %1</source>
        <translation>unbekannte Antwort %1</translation>
    </message>
    <message>
        <source>choose needs a path or cancel</source>
        <translation>choose braucht einen Pfad oder cancel</translation>
    </message>
    <message>
        <source>not a date: %1</source>
        <translation>kein Datum: %1</translation>
    </message>
    <message>
        <source>printer needs text or pdf and a path</source>
        <translation>printer braucht text oder pdf und einen Pfad</translation>
    </message>
    <message>
        <source>a message box came up with no answer queued for it</source>
        <translation>ein Meldungsfenster erschien, ohne dass eine Antwort dafür vorgemerkt war</translation>
    </message>
    <message>
        <source>the queued answer OK is not a button of the message box %1</source>
        <translation>die vorgemerkte Antwort OK ist keine Schaltfläche des Meldungsfensters %1</translation>
    </message>
    <message>
        <source>a file dialog came up with no choice queued for it</source>
        <translation>ein Dateidialog erschien, ohne dass eine Auswahl dafür vorgemerkt war</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>TypedBoxes</name>
    <message>
        <source>type a percentage such as 6.5.</source>
        <translation>geben Sie einen Prozentsatz wie 6,5 ein.</translation>
    </message>
    <message>
        <source>type a payment number such as 13.</source>
        <translation>geben Sie eine Ratennummer wie 13 ein.</translation>
    </message>
    <message>
        <source>the amount of the loan</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>type a number such as 200000 or 200,000.00.</source>
        <translation>geben Sie eine Zahl wie 200000 oder 200.000,00 ein.</translation>
    </message>
    <message>
        <source>the interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>the term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30.</source>
        <translation>geben Sie eine Anzahl Jahre oder Monate wie 30 ein.</translation>
    </message>
    <message>
        <source>the starting date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>type a date such as %1 or %2.</source>
        <translation>geben Sie ein Datum wie %1 oder %2 ein.</translation>
    </message>
    <message>
        <source>the monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>type an amount such as 1,264.14.</source>
        <translation>geben Sie einen Betrag wie 1.264,14 ein.</translation>
    </message>
    <message>
        <source>the extra payment of payment %1</source>
        <translation>Sondertilgung der Rate %1</translation>
    </message>
    <message>
        <source>type an amount such as 500, or 0 for none.</source>
        <translation>geben Sie einen Betrag wie 500 ein, oder 0 für keine.</translation>
    </message>
    <message>
        <source>the extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>type an amount such as 200.</source>
        <translation>geben Sie einen Betrag wie 200 ein.</translation>
    </message>
    <message>
        <source>the first payment</source>
        <translation>erste Rate</translation>
    </message>
    <message>
        <source>the last payment</source>
        <translation>letzte Rate</translation>
    </message>
    <message>
        <source>the payment number</source>
        <translation>Ratennummer</translation>
    </message>
    <message>
        <source>the lump sum</source>
        <translation>Einmalzahlung</translation>
    </message>
    <message>
        <source>type an amount such as 10000.</source>
        <translation>geben Sie einen Betrag wie 10000 ein.</translation>
    </message>
    <message>
        <source>the new rate</source>
        <translation>neuen Zinssatz</translation>
    </message>
    <message>
        <source>type a rate such as 5.</source>
        <translation>geben Sie einen Zinssatz wie 5 ein.</translation>
    </message>
    <message>
        <source>Korvel cannot use &apos;%1&apos; as %2: %3</source>
        <translation>Korvel kann &apos;%1&apos; nicht als %2 verwenden: %3</translation>
    </message>
    <message>
        <source>the fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>type an amount such as 2.50, or 0 for none.</source>
        <translation>geben Sie einen Betrag wie 2.50 ein, oder 0 für keine.</translation>
    </message>
    <message>
        <source>the home value</source>
        <translation>Wert des Hauses</translation>
    </message>
    <message>
        <source>type an amount such as 250000.</source>
        <translation>geben Sie einen Betrag wie 250000 ein.</translation>
    </message>
    <message>
        <source>the insurance rate</source>
        <translation>Versicherungssatz</translation>
    </message>
    <message>
        <source>type a percentage such as 0.5.</source>
        <translation>geben Sie einen Prozentsatz wie 0,5 ein.</translation>
    </message>
    <message>
        <source>the share of the home value</source>
        <translation>Anteil am Wert des Hauses</translation>
    </message>
    <message>
        <source>type a percentage such as 78.</source>
        <translation>geben Sie einen Prozentsatz wie 78 ein.</translation>
    </message>
    <message>
        <source>the new term</source>
        <translation>neue Laufzeit</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30, or nothing to keep the months left.</source>
        <translation>geben Sie eine Anzahl Jahre oder Monate wie 30 ein, oder nichts, um die restlichen Monate zu behalten.</translation>
    </message>
    <message>
        <source>the closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>type an amount such as 3000, or 0 for none.</source>
        <translation>geben Sie einen Betrag wie 3000 ein, oder 0 für keine.</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>Disagio</translation>
    </message>
    <message>
        <source>type a percentage such as 1, or 0 for none.</source>
        <translation>geben Sie einen Prozentsatz wie 1 ein, oder 0 für keinen.</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel konnte &apos;%1&apos; nicht schreiben: %2</translation>
    </message>
</context>
<context>
    <name>YearItem</name>
    <message>
        <source>Current Rate and Payment</source>
        <translation>Aktueller Zinssatz und aktuelle Rate</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Total Interest Payment</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Principle Payment</source>
        <translation>Tilgung gesamt</translation>
    </message>
    <message>
        <source>Total Extra Payment</source>
        <translation>Sondertilgung gesamt</translation>
    </message>
    <message>
        <source>Yearly Details</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Your Loan Has Been Paid in Year %1</source>
        <translation>Ihr Darlehen wurde im Jahr %1 getilgt</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>%1 --- Your Loan Will Be Paid Off In %2 (%3)</source>
        <translation>%1 --- Ihr Darlehen ist in %2 getilgt (%3)</translation>
    </message>
    <message>
        <source>Pay No.</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Interest Payment</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principle Payment</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra Payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Remain Principle</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Current Interest Rate (%)</source>
        <translation>Aktueller Zinssatz (%)</translation>
    </message>
    <message>
        <source>Current Monthly Payment</source>
        <translation>Aktuelle Monatsrate</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>Total Yearly Payment</source>
        <translation>Jahreszahlung gesamt</translation>
    </message>
    <message>
        <source>Entire Loan</source>
        <translation>Gesamtdarlehen</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Zahlungen gesamt</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <translation>Zinsersparnis</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>YearItemView</name>
    <message>
        <source>entire loan</source>
        <translation>gesamtes Darlehen</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Balance Chart</source>
        <translation>Restschuldverlauf</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Balance without extra payments</source>
        <translation>Restschuld ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>There is no schedule to chart.</source>
        <translation>Es gibt keinen Tilgungsplan zum Darstellen.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Restschuld: %1</translation>
    </message>
    <message>
        <source>Interest: %1</source>
        <translation>Zinsen: %1</translation>
    </message>
    <message>
        <source>Principal: %1</source>
        <translation>Tilgung: %1</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Sondertilgung: %1</translation>
    </message>
    <message>
        <source>Principal, extra payments included: %1</source>
        <translation>Tilgung, Sondertilgungen inbegriffen: %1</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Sondertilgungen: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Neuer Zins (%)</translation>
    </message>
    <message>
        <source>Amount ($)</source>
        <translation>Betrag ($)</translation>
    </message>
    <message>
        <source>At payment</source>
        <translation>Bei Rate</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>Compare Scenarios</source>
        <translation>Szenarien vergleichen</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Szenario %1</translation>
    </message>
    <message>
        <source>There is no loan to compare.</source>
        <translation>Es gibt kein Darlehen zum Vergleichen.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Aktuelles Darlehen</translation>
    </message>
    <message>
        <source>Scenario %1, amount or rate</source>
        <translation>Szenario %1, Betrag oder Zinssatz</translation>
    </message>
    <message>
        <source>Scenario %1, payment number</source>
        <translation>Szenario %1, Ratennummer</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Balance Curves</source>
        <translation>Restschuldkurven</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>What the scenario does</source>
        <translation>Was das Szenario bewirkt</translation>
    </message>
    <message>
        <source>Fee ($)</source>
        <translation>Gebühr ($)</translation>
    </message>
    <message>
        <source>To payment</source>
        <translation>Bis Rate</translation>
    </message>
    <message>
        <source>Scenario %1, last payment</source>
        <translation>Szenario %1, letzte Rate</translation>
    </message>
    <message>
        <source>Home value ($)</source>
        <translation>Hauswert ($)</translation>
    </message>
    <message>
        <source>Insurance (% a year)</source>
        <translation>Versicherung (% p. a.)</translation>
    </message>
    <message>
        <source>Ends at (% of value)</source>
        <translation>Endet bei (% d. Werts)</translation>
    </message>
    <message>
        <source>What each scenario comes to</source>
        <translation>Was jedes Szenario ergibt</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Bar bezahlt</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Mitfinanziert</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Neue Laufzeit</translation>
    </message>
    <message>
        <source>Costs ($)</source>
        <translation>Kosten ($)</translation>
    </message>
    <message>
        <source>Points (%)</source>
        <translation>Disagio (%)</translation>
    </message>
    <message>
        <source>Scenario %1, new term</source>
        <translation>Szenario %1, neue Laufzeit</translation>
    </message>
    <message>
        <source>Scenario %1, unit of the new term</source>
        <translation>Szenario %1, Einheit der neuen Laufzeit</translation>
    </message>
    <message>
        <source>Scenario %1, closing costs</source>
        <translation>Szenario %1, Abschlusskosten</translation>
    </message>
    <message>
        <source>Scenario %1, points</source>
        <translation>Szenario %1, Disagio</translation>
    </message>
    <message>
        <source>Scenario %1, how the costs are paid</source>
        <translation>Szenario %1, Zahlung der Kosten</translation>
    </message>
</context>
<context>
    <name>frmExtra</name>
    <message>
        <source>Extra Payment Every Month</source>
        <translation>Sondertilgung jeden Monat</translation>
    </message>
    <message>
        <source>Extra Payment Every Month ($)</source>
        <translation>Sondertilgung jeden Monat ($)</translation>
    </message>
    <message>
        <source>From Payment Number</source>
        <translation>Von Rate Nr.</translation>
    </message>
    <message>
        <source>To Payment Number</source>
        <translation>Bis Rate Nr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>About</source>
        <translation>Über Korvel</translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Rechtliches</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmLoan</name>
    <message>
        <source>Your Minimum Monthly Payment Is %1</source>
        <translation>Ihre Mindestmonatsrate beträgt %1</translation>
    </message>
    <message>
        <source>%1 Years or<byte value="xd"/>
%2 Months</source>
        <translation>%1 Jahre oder<byte value="xd"/>
%2 Monate</translation>
    </message>
    <message>
        <source>Time In Loan</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Unpayable Loan !!!</source>
        <translation>Nicht tilgbar !!!</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Darlehensrechner</translation>
    </message>
    <message>
        <source>Years in Loan</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>Months in Loan</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Calculate one unknown by giving the interest rate and two other known numbers</source>
        <translation>Berechnet eine Unbekannte aus dem Zinssatz und zwei weiteren bekannten Werten</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Darlehensbetrag ($)</translation>
    </message>
    <message>
        <source>Interest Rate (%)</source>
        <translation>Zinssatz (%)</translation>
    </message>
    <message>
        <source>Years In Loan</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Monthly Payment ($)</source>
        <translation>Monatsrate ($)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Anniversary Year</source>
        <translation>Vorschau: ganzes Darlehen nach Darlehensjahren</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Calendar Year</source>
        <translation>Vorschau: ganzes Darlehen nach Kalenderjahren</translation>
    </message>
    <message>
        <source>Preview A Specific Anniversary Year</source>
        <translation>Vorschau eines Darlehensjahres</translation>
    </message>
    <message>
        <source>Preview A Specific Calendar Year</source>
        <translation>Vorschau eines Kalenderjahres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print Loan Amortization Table</source>
        <translation>Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Anniversary Year</source>
        <translation>Ganzes Darlehen nach Darlehensjahren drucken</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Calendar Year</source>
        <translation>Ganzes Darlehen nach Kalenderjahren drucken</translation>
    </message>
    <message>
        <source>Print A Specific Aniversary Year</source>
        <translation>Einzelnes Darlehensjahr drucken</translation>
    </message>
    <message>
        <source>Print A Specific Calendar Year</source>
        <translation>Einzelnes Kalenderjahr drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The report was saved as &apos;%1&apos;.</source>
        <translation>Der Bericht wurde als &apos;%1&apos; gespeichert.</translation>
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
        <translation>Aufruf: korvel [--data-dir DIR] [FILE]
  Korvel, die Verwaltung von Tilgungsplänen: das Desktop-Programm. FILE, eine
  Darlehensdatei, wird geöffnet, wie Datei &gt; Öffnen sie öffnet, sobald das
  Programm gestartet ist; verwendet ein anderes Korvel den Programmordner, geht
  FILE an jenes, das sie öffnet.

Optionen:
  --data-dir DIR  der Programmordner (workfile.dat, seine Backups, korvel.lst);
                  sonst $KORVEL_DATA_DIR, sonst ~/.local/share/korvel
  --help          diese Hilfe
  --version       Name und Version des Programms

Exit-Status: 0 erledigt, 1 der Programmordner ist nicht nutzbar, 2 ein falsches
Argument, 4 ein anderes Korvel verwendet den Programmordner.

korvel-cli führt dieselben Fenster ohne Bildschirm aus und druckt, exportiert
und erstellt Berichte.
</translation>
    </message>
    <message>
        <source>--data-dir needs a folder</source>
        <translation>--data-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one FILE at most, not also &apos;%1&apos;</source>
        <translation>höchstens ein FILE, nicht zusätzlich &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel: %1; korvel --help tells the arguments</source>
        <translation>korvel: %1; korvel --help nennt die Argumente</translation>
    </message>
    <message>
        <source>korvel: cannot write the output: %1</source>
        <translation>korvel: die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>korvel-cli</name>
    <message>
        <source>korvel-cli: cannot read the script &apos;%1&apos;: %2</source>
        <translation>korvel-cli: das Skript &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 ist doppelt angegeben</translation>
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
        <translation>Aufruf: korvel-cli calc [--amount A] [--rate R] [--years Y | --months M]
                        [--payment P]
  Löst ein Darlehen mit festem Zinssatz nach der einen der vier Größen auf, die
  fehlt: Betrag, Jahreszinssatz in Prozent, Laufzeit oder Monatsrate. Geben Sie
  die anderen drei an.
  Betrag, Laufzeit und Rate ergeben sich aus den Formeln des Darlehensrechners
  (bei einem Zinssatz von 0 die einfachen: Rate = Betrag / Monate); der
  Zinssatz wird mit dem Newton-Verfahren gefunden, das in einem Intervall
  bleibt, das die Lösung enthält.
  Gibt die vier Größen aus; Geldbeträge auf den Cent, den Zinssatz auf drei
  Nachkommastellen.
  Zahlen: Dezimalpunkt, keine Zifferngruppierung, unabhängig vom Gebietsschema.
  Exit-Status: 0 gelöst, 1 die Größen haben keine Lösung oder die Ausgabe kann
  nicht geschrieben werden, 2 ein falsches Argument.
</translation>
    </message>
    <message>
        <source>give three of --amount, --rate, --years or --months, and --payment; the fourth is solved</source>
        <translation>geben Sie drei von --amount, --rate, --years oder --months und --payment an; die vierte Größe wird berechnet</translation>
    </message>
    <message>
        <source>korvel-cli calc: a monthly payment of %1 never pays off the loan: the first month&apos;s interest is %2
</source>
        <translation>korvel-cli calc: eine Monatsrate von %1 tilgt das Darlehen nie: die Zinsen des ersten Monats betragen %2
</translation>
    </message>
    <message numerus="yes">
        <source>korvel-cli calc: no interest rate makes %1 payments of %2 pay off %3: together they come to less than the amount
</source>
        <translation>
            <numerusform>korvel-cli calc: mit keinem Zinssatz tilgt %1 Rate von %2 den Betrag %3: sie liegt unter dem Betrag
</numerusform>
            <numerusform>korvel-cli calc: mit keinem Zinssatz tilgen %1 Raten von %2 den Betrag %3: zusammen liegen sie unter dem Betrag
</numerusform>
        </translation>
    </message>
    <message>
        <source>korvel-cli calc: these figures have no answer
</source>
        <translation>korvel-cli calc: diese Größen haben keine Lösung
</translation>
    </message>
    <message>
        <source>korvel-cli calc: the answer is too large for an amount of money
</source>
        <translation>korvel-cli calc: das Ergebnis ist zu groß für einen Geldbetrag
</translation>
    </message>
    <message>
        <source>play a script of what a person does at the windows</source>
        <translation>ein Skript dessen abspielen, was eine Person an den Fenstern tut</translation>
    </message>
    <message>
        <source>print the schedule of a fixed-rate loan</source>
        <translation>den Tilgungsplan eines Darlehens mit festem Zinssatz ausgeben</translation>
    </message>
    <message>
        <source>write the schedule of the working loan or a loan file as CSV or JSON</source>
        <translation>Tilgungsplan des aktuellen Darlehens oder einer Datei als CSV/JSON</translation>
    </message>
    <message>
        <source>print a report of the working loan or a loan file to a PDF or text file</source>
        <translation>Bericht des aktuellen Darlehens oder einer Datei als PDF oder Text</translation>
    </message>
    <message>
        <source>solve one unknown among amount, rate, term and payment</source>
        <translation>eine Unbekannte aus Betrag, Zinssatz, Laufzeit und Rate berechnen</translation>
    </message>
    <message>
        <source>compare the working loan or a loan file with extra payments, refinancing, biweekly</source>
        <translation>Darlehen mit Sondertilgung, Umschuldung, 14-täglich vergleichen</translation>
    </message>
    <message>
        <source>usage: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

commands:
</source>
        <translation>Aufruf: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

Befehle:
</translation>
    </message>
    <message>
        <source>
options:
  --data-dir DIR  the program folder (workfile.dat, its backups, korvel.lst)
  --help          this help; `korvel-cli help COMMAND` or
                  `korvel-cli COMMAND --help` tells more about one command
  --version       the program&apos;s name and version
</source>
        <translation>
Optionen:
  --data-dir DIR  der Programmordner (workfile.dat, seine Backups, korvel.lst)
  --help          diese Hilfe; `korvel-cli help COMMAND` oder
                  `korvel-cli COMMAND --help` erklärt einen Befehl genauer
  --version       Name und Version des Programms
</translation>
    </message>
    <message>
        <source>korvel-cli: --data-dir needs a folder
</source>
        <translation>korvel-cli: --data-dir braucht einen Ordner
</translation>
    </message>
    <message>
        <source>korvel-cli: there is no command &apos;%1&apos;; korvel-cli --help lists them
</source>
        <translation>korvel-cli: es gibt keinen Befehl &apos;%1&apos;; korvel-cli --help listet sie auf
</translation>
    </message>
    <message>
        <source>korvel-cli %1: cannot read &apos;%2&apos;: %3
</source>
        <translation>korvel-cli %1: &apos;%2&apos; kann nicht gelesen werden: %3
</translation>
    </message>
    <message>
        <source>korvel-cli %1: &apos;%2&apos; is not a Korvel loan file
</source>
        <translation>korvel-cli %1: &apos;%2&apos; ist keine Korvel-Darlehensdatei
</translation>
    </message>
    <message>
        <source>--%1 must be at most 1000000000000, not &apos;%2&apos;</source>
        <translation>--%1 darf höchstens 1000000000000 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be at most 500 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 darf höchstens 500 (Prozent pro Jahr) sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give --years or --months, not both</source>
        <translation>geben Sie --years oder --months an, nicht beides</translation>
    </message>
    <message>
        <source>--years or --months is needed</source>
        <translation>--years oder --months wird benötigt</translation>
    </message>
    <message>
        <source>--%1 must give at most 32767 months, not &apos;%2&apos;</source>
        <translation>--%1 darf höchstens 32767 Monate ergeben, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>LAYOUT is missing: anniversary, calendar, anniversary-year or calendar-year</source>
        <translation>LAYOUT fehlt: anniversary, calendar, anniversary-year oder calendar-year</translation>
    </message>
    <message>
        <source>LAYOUT must be anniversary, calendar, anniversary-year or calendar-year, not &apos;%1&apos;</source>
        <translation>LAYOUT muss anniversary, calendar, anniversary-year oder calendar-year sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is needed for %1</source>
        <translation>--year wird für %1 benötigt</translation>
    </message>
    <message>
        <source>--year must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--year muss eine ganze Zahl ab 1 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is only for anniversary-year and calendar-year, not %1</source>
        <translation>--year gilt nur für anniversary-year und calendar-year, nicht für %1</translation>
    </message>
    <message>
        <source>give one of --pdf FILE and --text FILE</source>
        <translation>geben Sie eines von --pdf FILE und --text FILE an</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 braucht eine Datei</translation>
    </message>
    <message>
        <source>korvel-cli report: cannot write &apos;%1&apos;: %2
</source>
        <translation>korvel-cli report: &apos;%1&apos; kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  Plays a script of what a person does at the windows and prints what they show.
  SCRIPT is a file of commands, or - for standard input.
  Exit status: 0 every line ran, 1 the output cannot be written or the program folder
  cannot be used, 2 a script error, 3 a dialog nobody answered, 4 another Korvel is using
  the program folder.
</source>
        <translation>Aufruf: korvel-cli run SCRIPT [--data-dir DIR]
  Spielt ein Skript dessen ab, was eine Person an den Fenstern tut, und gibt
  aus, was sie zeigen.
  SCRIPT ist eine Datei mit Befehlen oder - für die Standardeingabe.
  Exit-Status: 0 jede Zeile lief, 1 die Ausgabe kann nicht geschrieben oder der
  Programmordner nicht verwendet werden, 2 ein Skriptfehler, 3 ein Dialog, den
  niemand beantwortet hat, 4 ein anderes Korvel verwendet den Programmordner.
</translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT is a file of commands, or - for standard input.
</source>
        <translation>Aufruf: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT ist eine Datei mit Befehlen oder - für die Standardeingabe.
</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale.
  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.
</source>
        <translation>  Zahlen: Dezimalpunkt, keine Zifferngruppierung, unabhängig vom Gebietsschema.
  Exit-Status: 0 erledigt, 1 Ausgabe nicht schreibbar, 2 ein falsches Argument.
</translation>
    </message>
    <message>
        <source>--%1 is needed</source>
        <translation>--%1 wird benötigt</translation>
    </message>
    <message>
        <source>--months must be a whole number, not &apos;%1&apos;</source>
        <translation>--months muss eine ganze Zahl sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must give at least one payment, not &apos;%2&apos;</source>
        <translation>--%1 muss mindestens eine Rate ergeben, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--start must be a date such as 1997-01-15 or %1, not &apos;%2&apos;</source>
        <translation>--start muss ein Datum wie 1997-01-15 oder %1 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format must be csv, json or text, not &apos;%1&apos;</source>
        <translation>--format muss csv, json oder text sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel-cli: cannot write the output: %1
</source>
        <translation>korvel-cli: die Ausgabe kann nicht geschrieben werden: %1
</translation>
    </message>
    <message>
        <source>--%1 is only for --format csv</source>
        <translation>--%1 gilt nur für --format csv</translation>
    </message>
    <message>
        <source>Loan Name: %1
</source>
        <translation>Darlehensname: %1
</translation>
    </message>
    <message>
        <source>Amount of Loan: %1
</source>
        <translation>Darlehensbetrag: %1
</translation>
    </message>
    <message>
        <source>Initial Interest Rate: %1 %
</source>
        <translation>Anfangszinssatz: %1 %
</translation>
    </message>
    <message>
        <source>Term: %1
</source>
        <translation>Laufzeit: %1
</translation>
    </message>
    <message>
        <source>Loan Starting Date: %1
</source>
        <translation>Startdatum des Darlehens: %1
</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read, is no loan file or has no payment, or
  the output cannot be written, 2 a bad argument.
</source>
        <translation>  Exit-Status: 0 erledigt, 1 die Datei ist nicht lesbar, ist keine
  Darlehensdatei oder hat keine Rate, oder die Ausgabe kann nicht geschrieben
  werden, 2 ein falsches Argument.
</translation>
    </message>
    <message>
        <source>--biweekly is given twice</source>
        <translation>--biweekly ist doppelt angegeben</translation>
    </message>
    <message>
        <source>RATE@PAYMENT, such as 5@61</source>
        <translation>RATE@PAYMENT, etwa 5@61</translation>
    </message>
    <message>
        <source>AMOUNT@PAYMENT, such as 10000@60</source>
        <translation>AMOUNT@PAYMENT, etwa 10000@60</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &apos;%3&apos;</source>
        <translation>--%1 erwartet %2, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the payment as a whole number from 1 to 32767 after @, not &apos;%2&apos;</source>
        <translation>--%1 muss nach @ die Rate als ganze Zahl von 1 bis 32767 angeben, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be an amount from 0.0001 to 100000000000, not &apos;%2&apos;</source>
        <translation>--%1 muss ein Betrag von 0.0001 bis 100000000000 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>  What each scenario works out:
</source>
        <translation>  Was jedes Szenario berechnet:
</translation>
    </message>
    <message>
        <source>--format must be text, csv or json, not &apos;%1&apos;</source>
        <translation>--format muss text, csv oder json sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must name a payment of the loan, from 1 to %2, not %3</source>
        <translation>--%1 muss eine Rate des Darlehens nennen, von 1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>korvel-cli compare: &apos;%1&apos; has no payment to compare</source>
        <translation>korvel-cli compare: &apos;%1&apos; hat keine Rate zum Vergleichen</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read or is no loan file, or the output
  cannot be written, 2 a bad argument.
</source>
        <translation>  Exit-Status: 0 erledigt, 1 die Datei ist nicht lesbar oder ist keine
  Darlehensdatei, oder die Ausgabe kann nicht geschrieben werden, 2 ein
  falsches Argument.
</translation>
    </message>
    <message>
        <source>--format must be csv or json, not &apos;%1&apos;</source>
        <translation>--format muss csv oder json sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>AMOUNT once, as the extra payment of payment PAYMENT</source>
        <translation>AMOUNT einmalig, als Sondertilgung der Rate PAYMENT</translation>
    </message>
    <message>
        <source>half the monthly payment every 14 days</source>
        <translation>die Hälfte der Monatsrate alle 14 Tage</translation>
    </message>
    <message>
        <source>(the default) the table Compare Scenarios shows, in the locale&apos;s forms</source>
        <translation>(Vorgabe) die Tabelle, die Szenarien vergleichen zeigt, in
den Formaten des Gebietsschemas</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s amount and starting date and a &quot;columns&quot;
array of the same records, null for what a column does not have</source>
        <translation>ein Objekt mit Betrag und Startdatum des Darlehens und
einem Array &quot;columns&quot; derselben Datensätze, null für das,
was eine Spalte nicht hat</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale; a payment
  is a whole number from 1 to the loan&apos;s last payment.
</source>
        <translation>  Zahlen: Dezimalpunkt, keine Zifferngruppierung, unabhängig vom Gebietsschema;
  eine Rate ist eine ganze Zahl von 1 bis zur letzten Rate des Darlehens.
</translation>
    </message>
    <message>
        <source>(the default) one header row, then one row per payment; RFC 4180
quoting, CR LF. Amounts as the loan file holds them (750, 699.2145),
dates yyyy-mm-dd; a text that a spreadsheet would run as a formula
gets a leading &apos;.</source>
        <translation>(Vorgabe) eine Kopfzeile, dann eine Zeile je Rate;
Quotierung nach RFC 4180, CR LF. Beträge so, wie die
Darlehensdatei sie enthält (750, 699.2145), Daten als
yyyy-mm-dd; ein Text, den eine Tabellenkalkulation als
Formel ausführen würde, erhält ein vorangestelltes &apos;.</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s values and a &quot;payments&quot; array.</source>
        <translation>ein Objekt mit den Werten des Darlehens und einem Array
&quot;payments&quot;.</translation>
    </message>
    <message>
        <source>usage: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan] [--decimal-comma]
                         [--data-dir DIR]
  Writes the schedule of the working loan (workfile.dat in the program folder), or of a
  loan file, to standard output. Only reads; takes no lock.
  LOANFILE is a loan file, or - for standard input.
</source>
        <translation>Aufruf: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan]
                          [--decimal-comma] [--data-dir DIR]
  Schreibt den Tilgungsplan des aktuellen Darlehens (workfile.dat im
  Programmordner) oder einer Darlehensdatei auf die Standardausgabe. Liest nur;
  setzt keine Sperre.
  LOANFILE ist eine Darlehensdatei oder - für die Standardeingabe.
</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>the text rendering of the printed pages</source>
        <translation>die Textfassung der gedruckten Seiten</translation>
    </message>
    <message>
        <source>usage: korvel-cli report LAYOUT [--year N] [LOANFILE] (--pdf FILE | --text FILE)
                         [--data-dir DIR]
  Prints one report of the working loan (workfile.dat in the program folder), or of a loan
  file, as the print dialog does, into FILE (replacing it). Only reads; takes no lock.
  LOANFILE is a loan file, or - for standard input.
  LAYOUT
    anniversary       the entire loan by anniversary year
    calendar          the entire loan by calendar year
    anniversary-year  one loan year: --year N, counted from 1
    calendar-year     one calendar year: --year N, e.g. 1998
</source>
        <translation>Aufruf: korvel-cli report LAYOUT [--year N] [LOANFILE]
                          (--pdf FILE | --text FILE) [--data-dir DIR]
  Druckt einen Bericht des aktuellen Darlehens (workfile.dat im Programmordner)
  oder einer Darlehensdatei, wie der Druckdialog es tut, in FILE (das ersetzt
  wird). Liest nur; setzt keine Sperre.
  LOANFILE ist eine Darlehensdatei oder - für die Standardeingabe.
  LAYOUT
    anniversary       das ganze Darlehen nach Darlehensjahren
    calendar          das ganze Darlehen nach Kalenderjahren
    anniversary-year  ein Darlehensjahr: --year N, ab 1 gezählt
    calendar-year     ein Kalenderjahr: --year N, z. B. 1998
</translation>
    </message>
    <message>
        <source>  FILE - is standard output.
  A FILE that holds a loan or is one of the program folder&apos;s own files is refused.
  Exit status: 0 done, 1 the file cannot be read, is no loan file or the report cannot be
  written, 2 a bad argument.
</source>
        <translation>  FILE - ist die Standardausgabe.
  FILE wird abgelehnt, wenn es ein Darlehen enthält oder eine der eigenen
  Dateien des Programmordners ist.
  Exit-Status: 0 erledigt, 1 die Datei ist nicht lesbar, ist keine
  Darlehensdatei oder der Bericht kann nicht geschrieben werden, 2 ein falsches
  Argument.
</translation>
    </message>
    <message>
        <source>the amount of the loan: 250000, 1234.56</source>
        <translation>der Darlehensbetrag: 250000, 1234.56</translation>
    </message>
    <message>
        <source>the annual interest rate in percent: 7.5; 0 gives equal
payments of A / n</source>
        <translation>der Jahreszinssatz in Prozent: 7.5; 0 ergibt gleiche
Raten von A / n</translation>
    </message>
    <message>
        <source>the term in years (2.5 gives 30 payments), or</source>
        <translation>die Laufzeit in Jahren (2.5 ergibt 30 Raten), oder</translation>
    </message>
    <message>
        <source>the term in months, a whole number</source>
        <translation>die Laufzeit in Monaten, eine ganze Zahl</translation>
    </message>
    <message>
        <source>the starting date: 1997-01-15, or the locale&apos;s short form with a
four-digit year (1/15/1997); payment 1 falls a month later</source>
        <translation>das Startdatum: 1997-01-15 oder die Kurzform des
Gebietsschemas mit vierstelliger Jahreszahl (15.01.1997);
Rate 1 fällt einen Monat später an</translation>
    </message>
    <message>
        <source>the loan description</source>
        <translation>die Beschreibung des Darlehens</translation>
    </message>
    <message>
        <source>text (the default), csv or json, the forms of korvel-cli export</source>
        <translation>text (Vorgabe), csv oder json, die Formate von
korvel-cli export</translation>
    </message>
    <message>
        <source>usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE
                           [--name TEXT] [--format csv|json|text] [--with-loan]
                           [--decimal-comma]
  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the
  New Loan Calculation computes it. The program folder is not touched.
</source>
        <translation>Aufruf: korvel-cli schedule --amount A --rate R (--years Y | --months M)
                            --start DATE [--name TEXT] [--format csv|json|text]
                            [--with-loan] [--decimal-comma]
  Gibt den Tilgungsplan eines Darlehens mit festem Zinssatz Monat für Monat
  aus, genau so berechnet wie bei der Neuen Darlehensberechnung. Der
  Programmordner bleibt unberührt.
</translation>
    </message>
    <message>
        <source>with csv: the loan&apos;s values (name, amount, rate, term, term unit,
starting date) as the first six columns of every row</source>
        <translation>mit csv: die Werte des Darlehens (Name, Betrag, Zinssatz,
Laufzeit, Laufzeiteinheit, Startdatum) als die ersten sechs
Spalten jeder Zeile</translation>
    </message>
    <message>
        <source>with csv: fields split by semicolons and numbers with a decimal
comma (1264,136), for a spreadsheet whose locale writes one (de_DE,
fr_FR); without it, commas and a decimal period, for one that writes
a period (en_US). Choose what the spreadsheet reads: the wrong one
gives amounts a thousand times too large, or a single column.</source>
        <translation>mit csv: Felder durch Semikolons getrennt und Zahlen mit
Dezimalkomma (1264,136), für eine Tabellenkalkulation,
deren Gebietsschema eines schreibt (de_DE, fr_FR); ohne die
Option Kommas und ein Dezimalpunkt, für eine, die einen
Punkt schreibt (en_US). Wählen Sie, was die
Tabellenkalkulation liest: die falsche Wahl ergibt
tausendfach zu große Beträge oder eine einzige Spalte.</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not &apos;%2&apos;</source>
        <translation>--%1 muss eine positive Zahl mit Punkt als Dezimaltrennzeichen sein, etwa 250000 oder 1234.56, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a non-negative number with a period for decimals, such as 7.5 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 muss eine nicht negative Zahl mit Punkt als Dezimaltrennzeichen sein, etwa 7.5 (Prozent pro Jahr), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 30 or 2.5, not &apos;%2&apos;</source>
        <translation>--%1 muss eine positive Zahl mit Punkt als Dezimaltrennzeichen sein, etwa 30 oder 2.5, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 360, not &apos;%2&apos;</source>
        <translation>--%1 muss eine positive Zahl mit Punkt als Dezimaltrennzeichen sein, etwa 360, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>--%1 must give a fee from 0 to 1000 with a period for decimals, such as 2.50, not &apos;%2&apos;</source>
        <translation>--%1 muss eine Gebühr von 0 bis 1000 mit Punkt als Dezimaltrennzeichen angeben, etwa 2.50, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the last payment as a whole number from 1 to 32767 after -, not &apos;%2&apos;</source>
        <translation>--%1 muss nach - die letzte Rate als ganze Zahl von 1 bis 32767 angeben, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give a last payment no earlier than its first, not &apos;%2&apos;</source>
        <translation>--%1 muss eine letzte Rate angeben, die nicht vor der ersten liegt, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>AMOUNT, AMOUNT@PAYMENT or AMOUNT@FROM-TO, such as 200, 200@13 or 200@13-60</source>
        <translation>AMOUNT, AMOUNT@PAYMENT oder AMOUNT@FROM-TO, etwa 200, 200@13 oder 200@13-60</translation>
    </message>
    <message>
        <source>AMOUNT more every month from payment FROM (without it, 1) to
payment TO (without it, the end of the loan)</source>
        <translation>AMOUNT mehr jeden Monat ab Rate FROM (ohne Angabe 1) bis
Rate TO (ohne Angabe bis zum Ende des Darlehens)</translation>
    </message>
    <message>
        <source>AMOUNT more at payment PAYMENT and every twelfth payment after it</source>
        <translation>AMOUNT mehr bei Rate PAYMENT und jeder zwölften Rate danach</translation>
    </message>
    <message>
        <source>AMOUNT once at payment PAYMENT, then the payment worked out anew
for the balance left over the months of the term that are left</source>
        <translation>AMOUNT einmalig bei Rate PAYMENT, dann die Rate neu berechnet
für die Restschuld über die verbleibenden Monate der Laufzeit</translation>
    </message>
    <message>
        <source>one twelfth of each month&apos;s payment more every month, with a fee
of FEE a month (without it, none)</source>
        <translation>ein Zwölftel der Monatsrate mehr jeden Monat, mit einer Gebühr
von FEE im Monat (ohne Angabe keine)</translation>
    </message>
    <message>
        <source>the home&apos;s value, for the mortgage insurance every column pays</source>
        <translation>der Wert des Hauses, für die Hypothekenversicherung, die jede Spalte zahlt</translation>
    </message>
    <message>
        <source>the insurance a year, in percent of the loan amount, charged monthly
(with --home-value)</source>
        <translation>die Versicherung im Jahr, in Prozent des Darlehensbetrags, monatlich
berechnet (mit --home-value)</translation>
    </message>
    <message>
        <source>the share of the home value, in percent, at which the insurance ends
(without it, 78)</source>
        <translation>der Anteil am Wert des Hauses, in Prozent, bei dem die Versicherung endet
(ohne die Option 78)</translation>
    </message>
    <message>
        <source>--%1 must come with --%2</source>
        <translation>--%1 muss zusammen mit --%2 angegeben werden</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 0 to 100, not &apos;%2&apos;</source>
        <translation>--%1 muss ein Prozentsatz von 0 bis 100 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 1 to 100, not &apos;%2&apos;</source>
        <translation>--%1 muss ein Prozentsatz von 1 bis 100 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes term=, costs=, points= and rolled after the payment, not &apos;%2&apos;</source>
        <translation>--%1 nimmt nach der Rate term=, costs=, points= und rolled an, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 gives %2 twice</source>
        <translation>--%1 gibt %2 doppelt an</translation>
    </message>
    <message>
        <source>--%1 must give the new term in years or months up to 32767 months, such as term=30y or term=360m, not &apos;%2&apos;</source>
        <translation>--%1 muss die neue Laufzeit in Jahren oder Monaten bis 32767 Monate angeben, etwa term=30y oder term=360m, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the closing costs as an amount from 0 to 100000000000, such as costs=3000, not &apos;%2&apos;</source>
        <translation>--%1 muss die Abschlusskosten als Betrag von 0 bis 100000000000 angeben, etwa costs=3000, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the points as a percentage from 0 to 100, such as points=1, not &apos;%2&apos;</source>
        <translation>--%1 muss das Disagio als Prozentsatz von 0 bis 100 angeben, etwa points=1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the annual rate RATE in percent from payment PAYMENT on, the payment
worked out anew over the new term T (30y for years, 360m for months;
without it, the months of the term that are left), with closing costs
C and points P (percent of the balance), paid in cash or, with rolled,
added to the balance</source>
        <translation>der Jahreszinssatz RATE in Prozent ab Rate PAYMENT, die Rate neu
berechnet über die neue Laufzeit T (30y für Jahre, 360m für Monate;
ohne Angabe die restlichen Monate der Laufzeit), mit Abschlusskosten
C und Disagio P (Prozent der Restschuld), bar bezahlt oder, mit
rolled, der Restschuld zugeschlagen</translation>
    </message>
    <message>
        <source>one header row, then one row per column, the loan first: the scenario
(kind, amount, rate, payment number, last payment number, fee, new
term, closing costs, points, costs rolled), payment, payment after
recast, payments, payoff date and month, total interest, total paid,
paid off, interest and months saved, refinance costs, break-even
payment, insurance paid, the payment it ends after and the total
cost with it;
numbers and dates in the forms of korvel-cli export, an empty field
for what a column does not have</source>
        <translation>eine Kopfzeile, dann eine Zeile je Spalte, das Darlehen zuerst: das
Szenario (Art, Betrag, Zinssatz, Ratennummer, letzte Ratennummer,
Gebühr, neue Laufzeit, Abschlusskosten, Disagio, Kosten mitfinanziert),
Rate, Rate nach Neuberechnung, Anzahl Raten, Datum und Monat des
Tilgungsendes, Zinsen gesamt, Zahlungen gesamt, getilgt, Zinsersparnis
und eingesparte Monate, Kosten der Umschuldung, Amortisationspunkt,
gezahlte Versicherung, die Rate, nach der sie endet, und die
Gesamtkosten mit ihr;
Zahlen und Daten in den Formaten von korvel-cli export, ein leeres
Feld für das, was eine Spalte nicht hat</translation>
    </message>
    <message>
        <source>usage: korvel-cli compare [LOANFILE] [--extra-monthly AMOUNT[@FROM[-TO]]]
                          [--extra-yearly AMOUNT@PAYMENT] [--lump-sum AMOUNT@PAYMENT]
                          [--recast AMOUNT@PAYMENT]
                          [--refinance RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]]
                          [--biweekly] [--biweekly-plan[=FEE]]
                          [--home-value AMOUNT --insurance-rate PERCENT
                          [--insurance-ends-at PERCENT]] [--format text|csv|json]
                          [--data-dir DIR]
  Compares the working loan (workfile.dat in the program folder), or a loan file, with
  scenarios, as Compare Scenarios does: for each, the payment, the number of payments,
  the payoff, the total interest, the total paid, and the interest and time saved
  against the loan. Each option adds one scenario, in the order given, and may be given
  again (--biweekly once); with none, the loan alone. With a home value and an
  insurance rate, every column also shows the mortgage insurance it pays. Only reads;
  takes no lock.
  LOANFILE is a loan file, or - for standard input.
</source>
        <translation>Aufruf: korvel-cli compare [LOANFILE] [--extra-monthly AMOUNT[@FROM[-TO]]]
                           [--extra-yearly AMOUNT@PAYMENT] [--lump-sum AMOUNT@PAYMENT]
                           [--recast AMOUNT@PAYMENT]
                           [--refinance RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]]
                           [--biweekly] [--biweekly-plan[=FEE]]
                           [--home-value AMOUNT --insurance-rate PERCENT
                           [--insurance-ends-at PERCENT]] [--format text|csv|json]
                           [--data-dir DIR]
  Vergleicht das aktuelle Darlehen (workfile.dat im Programmordner) oder eine
  Darlehensdatei mit Szenarien, wie Szenarien vergleichen es tut: für jedes die
  Rate, die Anzahl der Raten, das Tilgungsende, die Zinsen gesamt, die
  Zahlungen gesamt sowie die Zins- und Zeitersparnis gegenüber dem Darlehen.
  Jede Option fügt ein Szenario hinzu, in der angegebenen Reihenfolge, und darf
  mehrfach angegeben werden (--biweekly nur einmal); ohne Option nur das
  Darlehen. Mit einem Hauswert und einem Versicherungssatz zeigt jede Spalte
  auch die Hypothekenversicherung, die sie zahlt. Liest nur; setzt keine Sperre.
  LOANFILE ist eine Darlehensdatei oder - für die Standardeingabe.
</translation>
    </message>
</context>
</TS>
