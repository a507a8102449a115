<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Korvel: Loan Amortization Based on Anniversary Year</source>
        <translation>Korvel : tableau d&apos;amortissement par année anniversaire</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization Based on Calendar Year</source>
        <translation>Korvel : tableau d&apos;amortissement par année civile</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel : tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Year No. %1</source>
        <translation>Année n° %1</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Pay #</source>
        <translation>N° échéance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date éch.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>MonthlyPay</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principle</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra Pay</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restant dû</translation>
    </message>
    <message>
        <source>Total Interest Payment:  %1</source>
        <translation>Total des intérêts payés :  %1</translation>
    </message>
    <message>
        <source>Total Payment:  %1</source>
        <translation>Total des paiements :  %1</translation>
    </message>
    <message>
        <source>Total Payment Without Any Early Payment:  %1</source>
        <translation>Total des paiements sans remboursement anticipé :  %1</translation>
    </message>
    <message>
        <source>Interest Saved From The Extra Principle Payments:  %1</source>
        <translation>Intérêts économisés grâce aux remboursements anticipés :  %1</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>to %1, not paid off</source>
        <translation>à %1, non remboursé</translation>
    </message>
    <message>
        <source>to %1, paid off %2</source>
        <translation>à %1, remboursé en %2</translation>
    </message>
    <message>
        <source>to %1, paid off with payment %2</source>
        <translation>à %1, remboursé à l&apos;échéance %2</translation>
    </message>
    <message>
        <source>Balance from %1 %2</source>
        <translation>Capital restant dû de %1 %2</translation>
    </message>
    <message>
        <source>%1: balance from %2 %3</source>
        <translation>%1 : capital restant dû de %2 %3</translation>
    </message>
</context>
<context>
    <name>Disclaimer</name>
    <message>
        <source>This program is distributed &apos;as is&apos;, without any warranty of any kind.</source>
        <translation>Ce programme est distribué « tel quel », sans aucune garantie d&apos;aucune sorte.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Korvel will not write through &apos;%1&apos;: the link belongs to another user.</source>
        <translation>Korvel n&apos;écrira pas à travers &apos;%1&apos; : le lien appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>il dépasse 64 Mo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the link belongs to another user</source>
        <translation>le lien appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it has more rows than a loan can have</source>
        <translation>il a plus de lignes qu&apos;un prêt ne peut en avoir</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: %2.</source>
        <translation>Korvel ne peut pas lire &apos;%1&apos; : %2.</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>, row %1</source>
        <translation>, ligne %1</translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source>Korvel Instruction</source>
        <translation>Instructions de Korvel</translation>
    </message>
    <message>
        <source>How To Do A Fixed Rate Loan Calculation</source>
        <translation>Comment calculer un prêt à taux fixe</translation>
    </message>
    <message>
        <source>1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in Years or Months.</source>
        <translation>1. Saisissez le montant du prêt, le taux d&apos;intérêt initial, la date de début et la durée en années ou mois.</translation>
    </message>
    <message>
        <source>Note: Double click in the Starting Date box will put today&apos;s date in the box.</source>
        <translation>Remarque : un double-clic dans la case Date de début y inscrit la date du jour.</translation>
    </message>
    <message>
        <source>2. Input any other information in Loan Decription for you to identify the loan.</source>
        <translation>2. Saisissez dans Description du prêt toute autre information qui vous permet d&apos;identifier le prêt.</translation>
    </message>
    <message>
        <source>3. Do the calculation by click Calculate Menu/New Loan Calculation or simply push Ctrl+N.</source>
        <translation>3. Lancez le calcul par le menu Calcul/Nouveau calcul de prêt ou appuyez simplement sur Ctrl+N.</translation>
    </message>
    <message>
        <source>4. You can now view amortization table by clicking a numeric button.</source>
        <translation>4. Vous pouvez maintenant afficher le tableau d&apos;amortissement en cliquant sur un bouton numéroté.</translation>
    </message>
    <message>
        <source>Note: Click anywhere below the numeric buttons brings this year&apos;s amortization table.</source>
        <translation>Remarque : un clic sous les boutons numérotés ouvre le tableau d&apos;amortissement de cette année.</translation>
    </message>
    <message>
        <source>How to Do An Adjustable Rate Loan Calculation</source>
        <translation>Comment calculer un prêt à taux variable</translation>
    </message>
    <message>
        <source>1. Do the same as in a fixed rate loan calculation.</source>
        <translation>1. Procédez comme pour le calcul d&apos;un prêt à taux fixe.</translation>
    </message>
    <message>
        <source>2. Go to the amortiztion table of a particular year by clicking a numeric button.</source>
        <translation>2. Allez au tableau d&apos;amortissement d&apos;une année donnée en cliquant sur un bouton numéroté.</translation>
    </message>
    <message>
        <source>3. Change the interest rate, calculate (click &lt;Calculate&gt;) or input the new monthly payment.</source>
        <translation>3. Modifiez le taux d&apos;intérêt, calculez (cliquez sur &lt;Calculer&gt;) ou saisissez la nouvelle mensualité.</translation>
    </message>
    <message>
        <source>4. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>4. Cliquez sur &lt;Actualiser&gt; pour mettre à jour le tableau d&apos;amortissement du prêt.</translation>
    </message>
    <message>
        <source>How To Do A Loan With Extra Payments</source>
        <translation>Calcul avec remboursements anticipés</translation>
    </message>
    <message>
        <source>1. Go to the amortization table of a particular year by clicking a numeric button.</source>
        <translation>1. Allez au tableau d&apos;amortissement d&apos;une année donnée en cliquant sur un bouton numéroté.</translation>
    </message>
    <message>
        <source>2. Input extra payments in the amortization table.</source>
        <translation>2. Saisissez les remboursements anticipés dans le tableau d&apos;amortissement.</translation>
    </message>
    <message>
        <source>3. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>3. Cliquez sur &lt;Actualiser&gt; pour mettre à jour le tableau d&apos;amortissement du prêt.</translation>
    </message>
    <message>
        <source>Note: The &lt;Update&gt; button does not change the amortization table before the current year but set the future interest rate and monthly payment to the same as the current year.  The &quot;Interest Saved&quot; is calculated by comparing the interests with and without extra payments.</source>
        <translation>Remarque : le bouton &lt;Actualiser&gt; ne modifie pas le tableau d&apos;amortissement avant l&apos;année en cours, mais fixe le taux d&apos;intérêt et la mensualité futurs à ceux de l&apos;année en cours.  Les &quot;Intérêts économisés&quot; sont calculés en comparant les intérêts avec et sans remboursements anticipés.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How Compare Scenarios Works It Out</source>
        <translation>Comment Comparer des scénarios calcule</translation>
    </message>
</context>
<context>
    <name>Korvel</name>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it.</source>
        <translation>Le montant ajouté une seule fois au remboursement anticipé de l&apos;échéance indiquée, comme Actualiser l&apos;ajoute.</translation>
    </message>
    <message>
        <source>Half of each month&apos;s payment every 14 days from 14 days after the start; interest at the rate ÷ 26 for each 14 days.</source>
        <translation>La moitié de chaque mensualité tous les 14 jours, à partir de 14 jours après le début ; intérêts au taux ÷ 26 pour chaque période de 14 jours.</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>incalculable</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Mois %1</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: line %2 is not a payment row.</source>
        <translation>Korvel ne peut pas lire &apos;%1&apos; : la ligne %2 n&apos;est pas une ligne d&apos;échéance.</translation>
    </message>
    <message>
        <source>Extra every month</source>
        <translation>Supplément mensuel</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Somme forfaitaire</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Renégociation</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Par quinzaine</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2</source>
        <translation>+%1 par mois dès l&apos;échéance %2</translation>
    </message>
    <message>
        <source>%1 at payment %2</source>
        <translation>%1 à l&apos;échéance %2</translation>
    </message>
    <message>
        <source>%1% from payment %2</source>
        <translation>%1 % dès l&apos;échéance %2</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Fin du prêt</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Prêt en cours</translation>
    </message>
    <message>
        <source>Not paid off</source>
        <translation>Non remboursé</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount added to the extra payment of every payment from the one named to the last one given, or to the end of the loan, as Update adds it year by year.</source>
        <translation>Le montant ajouté au remboursement anticipé de chaque échéance, de celle indiquée jusqu&apos;à la dernière donnée ou jusqu&apos;à la fin du prêt, comme Actualiser l&apos;ajoute année par année.</translation>
    </message>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it; then the balance left borrowed anew at that payment&apos;s rate over the rest of the term, as a New Loan Calculation works it out: the same end, a lower payment.</source>
        <translation>Le montant ajouté une seule fois au remboursement anticipé de l&apos;échéance indiquée, comme Actualiser l&apos;ajoute ; puis le capital restant réemprunté au taux de cette échéance sur le reste de la durée, comme un Nouveau calcul de prêt : même fin, échéance plus basse.</translation>
    </message>
    <message>
        <source>The amount added to the extra payment of the payment named and of every twelfth payment after it, to the end of the loan, as Update adds it year by year.</source>
        <translation>Le montant ajouté au remboursement anticipé de l&apos;échéance indiquée et de chaque douzième échéance suivante, jusqu&apos;à la fin du prêt, comme Actualiser l&apos;ajoute année par année.</translation>
    </message>
    <message>
        <source>One twelfth of each month&apos;s payment (to 0.0001, ties to even; after a rate change, of the new payment) added to its extra payment, as Update adds it year by year; the fee paid each month, in the total paid.</source>
        <translation>Un douzième de l&apos;échéance de chaque mois (à 0.0001, égalité vers le pair ; après un changement de taux, de la nouvelle échéance) ajouté à son remboursement anticipé, comme Actualiser l&apos;ajoute année par année ; les frais payés chaque mois, compris dans le total payé.</translation>
    </message>
    <message>
        <source>Lump sum and recast</source>
        <translation>Somme et recalcul</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Supplément annuel</translation>
    </message>
    <message>
        <source>Biweekly plan</source>
        <translation>Plan par quinzaine</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2 to %3</source>
        <translation>+%1 par mois des échéances %2 à %3</translation>
    </message>
    <message>
        <source>%1 at payment %2, recast</source>
        <translation>%1 à l&apos;échéance %2, recalcul</translation>
    </message>
    <message>
        <source>%1 a year from payment %2</source>
        <translation>%1 par an dès l&apos;échéance %2</translation>
    </message>
    <message>
        <source>Biweekly plan, %1 a month</source>
        <translation>Plan par quinzaine, %1 par mois</translation>
    </message>
    <message>
        <source>Payment after recast</source>
        <translation>Échéance recalculée</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Not charged</source>
        <translation>Non facturée</translation>
    </message>
    <message>
        <source>Mortgage insurance: each month the yearly rate ÷ 12 percent of the loan amount, rounded to cents (halves to even), for every payment up to and including the first after which the balance is at most the share of the home value.</source>
        <translation>Assurance hypothécaire : chaque mois le taux annuel ÷ 12 pour cent du montant du prêt, arrondi au centime (moitiés au pair), pour chaque échéance jusqu&apos;à la première, incluse, après laquelle le solde est au plus la part de la valeur du logement.</translation>
    </message>
    <message>
        <source>Insurance paid</source>
        <translation>Assurance payée</translation>
    </message>
    <message>
        <source>Insurance ends after payment</source>
        <translation>Fin de l&apos;assurance après l&apos;échéance</translation>
    </message>
    <message>
        <source>Total cost with insurance</source>
        <translation>Coût total avec assurance</translation>
    </message>
    <message>
        <source>pays the loan off (%1)</source>
        <translation>rembourse le prêt (%1)</translation>
    </message>
    <message>
        <source>pays the loan off in month %1</source>
        <translation>rembourse le prêt au mois %1</translation>
    </message>
    <message>
        <source>ends the loan in the same month (%1)</source>
        <translation>termine le prêt le même mois (%1)</translation>
    </message>
    <message>
        <source>ends the loan in the same month</source>
        <translation>termine le prêt le même mois</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner (%2)</source>
        <translation>termine le prêt %1 plus tôt (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner</source>
        <translation>termine le prêt %1 plus tôt</translation>
    </message>
    <message>
        <source>ends the loan %1 later (%2)</source>
        <translation>termine le prêt %1 plus tard (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 later</source>
        <translation>termine le prêt %1 plus tard</translation>
    </message>
    <message>
        <source>%1 cannot be computed.</source>
        <translation>%1 : incalculable.</translation>
    </message>
    <message>
        <source>%1 does not pay the loan off within its term.</source>
        <translation>%1 ne rembourse pas le prêt dans sa durée.</translation>
    </message>
    <message>
        <source>%1 saves %2 of interest and %3.</source>
        <translation>%1 économise %2 d&apos;intérêts et %3.</translation>
    </message>
    <message>
        <source>%1 costs %2 more interest and %3.</source>
        <translation>%1 coûte %2 d&apos;intérêts de plus et %3.</translation>
    </message>
    <message>
        <source>Paying %1</source>
        <translation>Payer %1</translation>
    </message>
    <message>
        <source>Refinancing at %1</source>
        <translation>Refinancer à %1</translation>
    </message>
    <message>
        <source>Paying half the payment every 14 days</source>
        <translation>Payer la moitié de l&apos;échéance tous les 14 jours</translation>
    </message>
    <message>
        <source>Paying %1 at payment %2 and recasting</source>
        <translation>Payer %1 à l&apos;échéance %2 et recalculer</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month for %1 a month</source>
        <translation>Payer chaque mois un douzième d&apos;échéance de plus pour %1 par mois</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month</source>
        <translation>Payer chaque mois un douzième d&apos;échéance de plus</translation>
    </message>
    <message>
        <source>The balance before the payment named, with the costs when they are added to it, borrowed anew at the new rate over the new term or the months of the term that are left, as a New Loan Calculation works it out; the extra payments already stored stay. The points are a percentage of that balance, to cents, halves to even. It breaks even at the first payment at which the costs paid in cash, its payments since and its balance come to less than the working loan&apos;s.</source>
        <translation>Le capital restant dû avant l&apos;échéance indiquée, avec les frais quand ils y sont ajoutés, réemprunté au nouveau taux sur la nouvelle durée ou sur le reste de la durée, comme un Nouveau calcul de prêt ; les remboursements anticipés enregistrés restent. Les points sont un pourcentage de ce capital, arrondi au centime (moitiés au pair). La renégociation est rentable dès la première échéance à laquelle les frais payés comptant, ses échéances depuis et son capital restant dû font moins que ceux du prêt en cours.</translation>
    </message>
    <message>
        <source>%1% from payment %2 over %3</source>
        <translation>%1 % dès l&apos;échéance %2 sur %3</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de dossier</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>With %1 of costs it never breaks even.</source>
        <translation>Avec %1 de frais, le seuil de rentabilité n&apos;est jamais atteint.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2.</source>
        <translation>Avec %1 de frais, le seuil de rentabilité est atteint à l&apos;échéance %2.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2 (%3).</source>
        <translation>Avec %1 de frais, le seuil de rentabilité est atteint à l&apos;échéance %2 (%3).</translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Korvel cannot open &apos;%1&apos;: it is not a Korvel loan file.</source>
        <translation>Korvel ne peut pas ouvrir &apos;%1&apos; : ce n&apos;est pas un fichier de prêt Korvel.</translation>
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
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Loan File Name</source>
        <translation>Fichier du prêt</translation>
    </message>
    <message>
        <source>Loan Description</source>
        <translation>Description du prêt</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Montant du prêt ($)</translation>
    </message>
    <message>
        <source>Starting Interest Rate (%)</source>
        <translation>Taux d&apos;intérêt initial (%)</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcul</translation>
    </message>
    <message>
        <source>New Loan Calculation</source>
        <translation>Nouveau calcul de prêt</translation>
    </message>
    <message>
        <source>Undo New Loan Calculation</source>
        <translation>Annuler le nouveau calcul de prêt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Undo Update</source>
        <translation>Annuler la mise à jour</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculatrice de prêt</translation>
    </message>
    <message>
        <source>Extra Payment Every &amp;Month...</source>
        <translation>Remboursement anticipé chaque &amp;mois...</translation>
    </message>
    <message>
        <source>&amp;This-Year</source>
        <translation>Cette a&amp;nnée</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation>&amp;Graphique du capital restant dû</translation>
    </message>
    <message>
        <source>Compare &amp;Scenarios</source>
        <translation>Comparer des &amp;scénarios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Double-click for today&apos;s date.</source>
        <translation>Double-cliquez pour la date du jour.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the job has ended</source>
        <translation>la tâche est terminée</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>l&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>l&apos;imprimante n&apos;a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <source>the printer could not finish the job</source>
        <translation>l&apos;imprimante n&apos;a pas pu terminer la tâche</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>l&apos;imprimante a signalé une erreur</translation>
    </message>
    <message>
        <source>Loan Amortization</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel : tableau d&apos;amortissement</translation>
    </message>
</context>
<context>
    <name>ProgramLock</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel n&apos;a pas pu écrire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Another Korvel on %1 is using the folder &apos;%2&apos;. If no Korvel runs on %1, remove &apos;%3&apos;.</source>
        <translation>Un autre Korvel sur %1 utilise le dossier &apos;%2&apos;. Si aucun Korvel ne tourne sur %1, supprimez &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Another Korvel is using the folder &apos;%1&apos;.</source>
        <translation>Un autre Korvel utilise le dossier &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>ReplaceGuard</name>
    <message>
        <source>Korvel will not export over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel n&apos;exportera pas par-dessus &apos;%1&apos; : ce fichier contient un prêt ou les données de Korvel. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Korvel will not print over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel n&apos;imprimera pas par-dessus &apos;%1&apos; : ce fichier contient un prêt ou les données de Korvel. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Korvel could not print the report: %1</source>
        <translation>Korvel n&apos;a pas pu imprimer le rapport : %1</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>Korvel cannot use a loan file name with a double quote or a line break: &apos;%1&apos;</source>
        <translation>Korvel ne peut pas utiliser un nom de fichier de prêt contenant un guillemet double ou un saut de ligne : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save Changes to &apos;%1&apos;</source>
        <translation>Enregistrer les modifications de &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>the line is longer than 64 KB: %1</source>
        <translation>la ligne dépasse 64 Ko : %1</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>séquence d&apos;échappement inconnue \%1</translation>
    </message>
    <message>
        <source>start while the program runs</source>
        <translation>start alors que le programme tourne</translation>
    </message>
    <message>
        <source>the program has ended; only start can follow</source>
        <translation>le programme est terminé ; seul start peut suivre</translation>
    </message>
    <message>
        <source>unknown verb %1</source>
        <translation>verbe inconnu %1</translation>
    </message>
    <message>
        <source>unknown form %1</source>
        <translation>formulaire inconnu %1</translation>
    </message>
    <message>
        <source>the form %1 is not loaded</source>
        <translation>le formulaire %1 n&apos;est pas chargé</translation>
    </message>
    <message>
        <source>bad control index in %1</source>
        <translation>index de contrôle incorrect dans %1</translation>
    </message>
    <message>
        <source>unknown control %1</source>
        <translation>contrôle inconnu %1</translation>
    </message>
    <message>
        <source>a control is needed: %1</source>
        <translation>un contrôle est nécessaire : %1</translation>
    </message>
    <message>
        <source>the control %1 is disabled</source>
        <translation>le contrôle %1 est désactivé</translation>
    </message>
    <message>
        <source>cannot type into %1</source>
        <translation>impossible de saisir dans %1</translation>
    </message>
    <message>
        <source>%1 is not in the list of %2</source>
        <translation>%1 n&apos;est pas dans la liste de %2</translation>
    </message>
    <message>
        <source>key needs a target and a key</source>
        <translation>key demande une cible et une touche</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>touche inconnue %1</translation>
    </message>
    <message>
        <source>close takes a form: %1</source>
        <translation>close demande un formulaire : %1</translation>
    </message>
    <message>
        <source>the form %1 has no title bar to close</source>
        <translation>le formulaire %1 n&apos;a pas de barre de titre à fermer</translation>
    </message>
    <message>
        <source>unknown answer %1</source>
        <translation>réponse inconnue %1</translation>
    </message>
    <message>
        <source>choose needs a path or cancel</source>
        <translation>choose demande un chemin ou cancel</translation>
    </message>
    <message>
        <source>not a date: %1</source>
        <translation>pas une date : %1</translation>
    </message>
    <message>
        <source>printer needs text or pdf and a path</source>
        <translation>printer demande text ou pdf et un chemin</translation>
    </message>
    <message>
        <source>a message box came up with no answer queued for it</source>
        <translation>une boîte de message est apparue sans réponse prévue pour elle</translation>
    </message>
    <message>
        <source>the queued answer OK is not a button of the message box %1</source>
        <translation>la réponse prévue OK n&apos;est pas un bouton de la boîte de message %1</translation>
    </message>
    <message>
        <source>a file dialog came up with no choice queued for it</source>
        <translation>une boîte de dialogue de fichier est apparue sans choix prévu pour elle</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>TypedBoxes</name>
    <message>
        <source>type a percentage such as 6.5.</source>
        <translation>saisissez un pourcentage comme 6,5.</translation>
    </message>
    <message>
        <source>type a payment number such as 13.</source>
        <translation>saisissez un numéro d&apos;échéance comme 13.</translation>
    </message>
    <message>
        <source>the amount of the loan</source>
        <translation>le montant du prêt</translation>
    </message>
    <message>
        <source>type a number such as 200000 or 200,000.00.</source>
        <translation>saisissez un nombre comme 200000 ou 200000,00.</translation>
    </message>
    <message>
        <source>the interest rate</source>
        <translation>le taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>the term</source>
        <translation>la durée</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30.</source>
        <translation>saisissez un nombre d&apos;années ou de mois comme 30.</translation>
    </message>
    <message>
        <source>the starting date</source>
        <translation>la date de début</translation>
    </message>
    <message>
        <source>type a date such as %1 or %2.</source>
        <translation>saisissez une date comme %1 ou %2.</translation>
    </message>
    <message>
        <source>the monthly payment</source>
        <translation>la mensualité</translation>
    </message>
    <message>
        <source>type an amount such as 1,264.14.</source>
        <translation>saisissez un montant comme 1264,14.</translation>
    </message>
    <message>
        <source>the extra payment of payment %1</source>
        <translation>le remboursement anticipé de l&apos;échéance %1</translation>
    </message>
    <message>
        <source>type an amount such as 500, or 0 for none.</source>
        <translation>saisissez un montant comme 500, ou 0 pour aucun.</translation>
    </message>
    <message>
        <source>the extra payment</source>
        <translation>le remboursement anticipé</translation>
    </message>
    <message>
        <source>type an amount such as 200.</source>
        <translation>saisissez un montant comme 200.</translation>
    </message>
    <message>
        <source>the first payment</source>
        <translation>la première échéance</translation>
    </message>
    <message>
        <source>the last payment</source>
        <translation>la dernière échéance</translation>
    </message>
    <message>
        <source>the payment number</source>
        <translation>le numéro d&apos;échéance</translation>
    </message>
    <message>
        <source>the lump sum</source>
        <translation>la somme forfaitaire</translation>
    </message>
    <message>
        <source>type an amount such as 10000.</source>
        <translation>saisissez un montant comme 10000.</translation>
    </message>
    <message>
        <source>the new rate</source>
        <translation>le nouveau taux</translation>
    </message>
    <message>
        <source>type a rate such as 5.</source>
        <translation>saisissez un taux comme 5.</translation>
    </message>
    <message>
        <source>Korvel cannot use &apos;%1&apos; as %2: %3</source>
        <translation>Korvel ne peut pas utiliser &apos;%1&apos; comme %2 : %3</translation>
    </message>
    <message>
        <source>the fee</source>
        <translation>les frais</translation>
    </message>
    <message>
        <source>type an amount such as 2.50, or 0 for none.</source>
        <translation>saisissez un montant comme 2.50, ou 0 pour aucun.</translation>
    </message>
    <message>
        <source>the home value</source>
        <translation>la valeur du logement</translation>
    </message>
    <message>
        <source>type an amount such as 250000.</source>
        <translation>saisissez un montant comme 250000.</translation>
    </message>
    <message>
        <source>the insurance rate</source>
        <translation>le taux d&apos;assurance</translation>
    </message>
    <message>
        <source>type a percentage such as 0.5.</source>
        <translation>saisissez un pourcentage comme 0,5.</translation>
    </message>
    <message>
        <source>the share of the home value</source>
        <translation>la part de la valeur du logement</translation>
    </message>
    <message>
        <source>type a percentage such as 78.</source>
        <translation>saisissez un pourcentage comme 78.</translation>
    </message>
    <message>
        <source>the new term</source>
        <translation>la nouvelle durée</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30, or nothing to keep the months left.</source>
        <translation>saisissez un nombre d&apos;années ou de mois comme 30, ou rien pour garder les mois restants.</translation>
    </message>
    <message>
        <source>the closing costs</source>
        <translation>les frais de dossier</translation>
    </message>
    <message>
        <source>type an amount such as 3000, or 0 for none.</source>
        <translation>saisissez un montant comme 3000, ou 0 pour aucun.</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>les points</translation>
    </message>
    <message>
        <source>type a percentage such as 1, or 0 for none.</source>
        <translation>saisissez un pourcentage comme 1, ou 0 pour aucun.</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel n&apos;a pas pu écrire &apos;%1&apos; : %2</translation>
    </message>
</context>
<context>
    <name>YearItem</name>
    <message>
        <source>Current Rate and Payment</source>
        <translation>Taux et mensualité actuels</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bord inférieur</translation>
    </message>
    <message>
        <source>Total Interest Payment</source>
        <translation>Total des intérêts payés</translation>
    </message>
    <message>
        <source>Total Principle Payment</source>
        <translation>Total du capital remboursé</translation>
    </message>
    <message>
        <source>Total Extra Payment</source>
        <translation>Total des remboursements anticipés</translation>
    </message>
    <message>
        <source>Yearly Details</source>
        <translation>Détail annuel</translation>
    </message>
    <message>
        <source>Your Loan Has Been Paid in Year %1</source>
        <translation>Votre prêt a été remboursé dans l&apos;année %1</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>%1 --- Your Loan Will Be Paid Off In %2 (%3)</source>
        <translation>%1 --- Votre prêt sera remboursé en %2 (%3)</translation>
    </message>
    <message>
        <source>Pay No.</source>
        <translation>N° éch.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date éch.</translation>
    </message>
    <message>
        <source>Interest Payment</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Principle Payment</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Extra Payment</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Remain Principle</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Current Interest Rate (%)</source>
        <translation>Taux d&apos;intérêt actuel (%)</translation>
    </message>
    <message>
        <source>Current Monthly Payment</source>
        <translation>Mensualité actuelle</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Total Yearly Payment</source>
        <translation>Total payé dans l&apos;année</translation>
    </message>
    <message>
        <source>Entire Loan</source>
        <translation>Prêt entier</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total des paiements</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <translation>Intérêts économisés</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>YearItemView</name>
    <message>
        <source>entire loan</source>
        <translation>prêt entier</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Balance Chart</source>
        <translation>Graphique du capital restant dû</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Balance without extra payments</source>
        <translation>Capital restant dû sans remboursements anticipés</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Remboursements anticipés</translation>
    </message>
    <message>
        <source>There is no schedule to chart.</source>
        <translation>Il n&apos;y a aucun tableau d&apos;amortissement à représenter.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Capital restant dû : %1</translation>
    </message>
    <message>
        <source>Interest: %1</source>
        <translation>Intérêts : %1</translation>
    </message>
    <message>
        <source>Principal: %1</source>
        <translation>Capital : %1</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Remboursement anticipé : %1</translation>
    </message>
    <message>
        <source>Principal, extra payments included: %1</source>
        <translation>Capital, remboursements anticipés compris : %1</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Remboursements anticipés : %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Nouv. taux (%)</translation>
    </message>
    <message>
        <source>Amount ($)</source>
        <translation>Montant ($)</translation>
    </message>
    <message>
        <source>At payment</source>
        <translation>À l&apos;échéance</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Dès l&apos;échéance</translation>
    </message>
    <message>
        <source>Compare Scenarios</source>
        <translation>Comparer des scénarios</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Scénario %1</translation>
    </message>
    <message>
        <source>There is no loan to compare.</source>
        <translation>Il n&apos;y a aucun prêt à comparer.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Prêt en cours</translation>
    </message>
    <message>
        <source>Scenario %1, amount or rate</source>
        <translation>Scénario %1, montant ou taux</translation>
    </message>
    <message>
        <source>Scenario %1, payment number</source>
        <translation>Scénario %1, numéro d&apos;échéance</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Balance Curves</source>
        <translation>Courbes du capital restant dû</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>What the scenario does</source>
        <translation>Ce que fait le scénario</translation>
    </message>
    <message>
        <source>Fee ($)</source>
        <translation>Frais ($)</translation>
    </message>
    <message>
        <source>To payment</source>
        <translation>Jusqu&apos;à</translation>
    </message>
    <message>
        <source>Scenario %1, last payment</source>
        <translation>Scénario %1, dernière échéance</translation>
    </message>
    <message>
        <source>Home value ($)</source>
        <translation>Valeur logement ($)</translation>
    </message>
    <message>
        <source>Insurance (% a year)</source>
        <translation>Assurance (% par an)</translation>
    </message>
    <message>
        <source>Ends at (% of value)</source>
        <translation>Fin à (% valeur)</translation>
    </message>
    <message>
        <source>What each scenario comes to</source>
        <translation>Ce que donne chaque scénario</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Payés comptant</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Ajoutés au prêt</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Nouv. durée</translation>
    </message>
    <message>
        <source>Costs ($)</source>
        <translation>Frais ($)</translation>
    </message>
    <message>
        <source>Points (%)</source>
        <translation>Points en %</translation>
    </message>
    <message>
        <source>Scenario %1, new term</source>
        <translation>Scénario %1, nouvelle durée</translation>
    </message>
    <message>
        <source>Scenario %1, unit of the new term</source>
        <translation>Scénario %1, unité de la nouvelle durée</translation>
    </message>
    <message>
        <source>Scenario %1, closing costs</source>
        <translation>Scénario %1, frais de dossier</translation>
    </message>
    <message>
        <source>Scenario %1, points</source>
        <translation>Scénario %1, points</translation>
    </message>
    <message>
        <source>Scenario %1, how the costs are paid</source>
        <translation>Scénario %1, paiement des frais</translation>
    </message>
</context>
<context>
    <name>frmExtra</name>
    <message>
        <source>Extra Payment Every Month</source>
        <translation>Remboursement anticipé chaque mois</translation>
    </message>
    <message>
        <source>Extra Payment Every Month ($)</source>
        <translation>Remb. anticipé chaque mois ($)</translation>
    </message>
    <message>
        <source>From Payment Number</source>
        <translation>De l&apos;échéance n°</translation>
    </message>
    <message>
        <source>To Payment Number</source>
        <translation>À l&apos;échéance n°</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>&amp;Avertissement</translation>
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
        <translation>Votre mensualité minimale est de %1</translation>
    </message>
    <message>
        <source>%1 Years or<byte value="xd"/>
%2 Months</source>
        <translation>%1 ans ou<byte value="xd"/>
%2 mois</translation>
    </message>
    <message>
        <source>Time In Loan</source>
        <translation>Durée du prêt</translation>
    </message>
    <message>
        <source>Unpayable Loan !!!</source>
        <translation>Prêt irremboursable !!!</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculatrice de prêt</translation>
    </message>
    <message>
        <source>Years in Loan</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Months in Loan</source>
        <translation>Durée en mois</translation>
    </message>
    <message>
        <source>Calculate one unknown by giving the interest rate and two other known numbers</source>
        <translation>Calculez une inconnue en donnant le taux d&apos;intérêt et deux autres valeurs</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Montant du prêt ($)</translation>
    </message>
    <message>
        <source>Interest Rate (%)</source>
        <translation>Taux d&apos;intérêt (%)</translation>
    </message>
    <message>
        <source>Years In Loan</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Ans</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Monthly Payment ($)</source>
        <translation>Mensualité ($)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Anniversary Year</source>
        <translation>Aperçu du prêt entier par année anniversaire</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Calendar Year</source>
        <translation>Aperçu du prêt entier par année civile</translation>
    </message>
    <message>
        <source>Preview A Specific Anniversary Year</source>
        <translation>Aperçu d&apos;une année anniversaire</translation>
    </message>
    <message>
        <source>Preview A Specific Calendar Year</source>
        <translation>Aperçu d&apos;une année civile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print Loan Amortization Table</source>
        <translation>Imprimer le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Anniversary Year</source>
        <translation>Imprimer le prêt entier par année anniversaire</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Calendar Year</source>
        <translation>Imprimer le prêt entier par année civile</translation>
    </message>
    <message>
        <source>Print A Specific Aniversary Year</source>
        <translation>Imprimer une année anniversaire</translation>
    </message>
    <message>
        <source>Print A Specific Calendar Year</source>
        <translation>Imprimer une année civile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The report was saved as &apos;%1&apos;.</source>
        <translation>Le rapport a été enregistré sous &apos;%1&apos;.</translation>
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
        <translation>utilisation : korvel [--data-dir DIR] [FILE]
  Korvel, le gestionnaire de tableaux d&apos;amortissement de prêts : le programme
  de bureau. FILE, un fichier de prêt, est ouvert comme Fichier &gt; Ouvrir
  l&apos;ouvre, une fois le programme démarré ; si un autre Korvel utilise le
  dossier du programme, FILE est transmis à celui-ci, qui l&apos;ouvre.

options :
  --data-dir DIR  le dossier du programme (workfile.dat, ses sauvegardes,
                  korvel.lst) ; sinon $KORVEL_DATA_DIR, sinon
                  ~/.local/share/korvel
  --help          cette aide
  --version       le nom et la version du programme

Code de sortie : 0 terminé, 1 le dossier du programme est inutilisable, 2 un
argument incorrect, 4 un autre Korvel utilise le dossier du programme.

korvel-cli exécute les mêmes fenêtres sans affichage, et imprime, exporte et
produit des rapports.
</translation>
    </message>
    <message>
        <source>--data-dir needs a folder</source>
        <translation>--data-dir demande un dossier</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one FILE at most, not also &apos;%1&apos;</source>
        <translation>un seul FILE au plus, pas aussi &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel: %1; korvel --help tells the arguments</source>
        <translation>korvel : %1 ; korvel --help indique les arguments</translation>
    </message>
    <message>
        <source>korvel: cannot write the output: %1</source>
        <translation>korvel : impossible d&apos;écrire la sortie : %1</translation>
    </message>
</context>
<context>
    <name>korvel-cli</name>
    <message>
        <source>korvel-cli: cannot read the script &apos;%1&apos;: %2</source>
        <translation>korvel-cli : impossible de lire le script &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 demande une valeur</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 est donnée deux fois</translation>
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
        <translation>utilisation : korvel-cli calc [--amount A] [--rate R] [--years Y | --months M]
                              [--payment P]
  Résout un prêt à taux fixe pour celle des quatre valeurs laissée de côté : le
  montant, le taux annuel en pour cent, la durée ou la mensualité. Donnez les
  trois autres.
  Le montant, la durée et la mensualité viennent des formules de la
  calculatrice de prêt (à un taux de 0, les formules simples : mensualité =
  montant / mois) ; le taux est trouvé par la méthode de Newton, maintenue dans
  un intervalle qui contient la réponse.
  Affiche les quatre valeurs ; l&apos;argent au centime, le taux à trois décimales.
  Les nombres prennent un point pour les décimales et aucun séparateur de
  milliers, quelle que soit la locale.
  Code de sortie : 0 résolu, 1 les valeurs n&apos;ont pas de solution ou la sortie
  ne peut pas être écrite, 2 un argument incorrect.
</translation>
    </message>
    <message>
        <source>give three of --amount, --rate, --years or --months, and --payment; the fourth is solved</source>
        <translation>donnez trois valeurs parmi --amount, --rate, --years ou --months, et --payment ; la quatrième est résolue</translation>
    </message>
    <message>
        <source>korvel-cli calc: a monthly payment of %1 never pays off the loan: the first month&apos;s interest is %2
</source>
        <translation>korvel-cli calc : une mensualité de %1 ne rembourse jamais le prêt : les intérêts du premier mois sont de %2
</translation>
    </message>
    <message numerus="yes">
        <source>korvel-cli calc: no interest rate makes %1 payments of %2 pay off %3: together they come to less than the amount
</source>
        <translation>
            <numerusform>korvel-cli calc : aucun taux d&apos;intérêt ne permet à %1 échéance de %2 de rembourser %3 : elle fait moins que le montant
</numerusform>
            <numerusform>korvel-cli calc : aucun taux d&apos;intérêt ne permet à %1 échéances de %2 de rembourser %3 : ensemble, elles font moins que le montant
</numerusform>
        </translation>
    </message>
    <message>
        <source>korvel-cli calc: these figures have no answer
</source>
        <translation>korvel-cli calc : ces valeurs n&apos;ont pas de solution
</translation>
    </message>
    <message>
        <source>korvel-cli calc: the answer is too large for an amount of money
</source>
        <translation>korvel-cli calc : la réponse est trop grande pour un montant d&apos;argent
</translation>
    </message>
    <message>
        <source>play a script of what a person does at the windows</source>
        <translation>jouer un script de ce qu&apos;une personne fait dans les fenêtres</translation>
    </message>
    <message>
        <source>print the schedule of a fixed-rate loan</source>
        <translation>afficher le tableau d&apos;amortissement d&apos;un prêt à taux fixe</translation>
    </message>
    <message>
        <source>write the schedule of the working loan or a loan file as CSV or JSON</source>
        <translation>écrire l&apos;échéancier du prêt en cours ou d&apos;un fichier en CSV ou JSON</translation>
    </message>
    <message>
        <source>print a report of the working loan or a loan file to a PDF or text file</source>
        <translation>imprimer un rapport du prêt en cours ou d&apos;un fichier en PDF ou texte</translation>
    </message>
    <message>
        <source>solve one unknown among amount, rate, term and payment</source>
        <translation>résoudre une inconnue parmi montant, taux, durée et mensualité</translation>
    </message>
    <message>
        <source>compare the working loan or a loan file with extra payments, refinancing, biweekly</source>
        <translation>comparer un prêt avec remb. anticipés, renégociation, par quinzaine</translation>
    </message>
    <message>
        <source>usage: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

commands:
</source>
        <translation>utilisation : korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

commandes :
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
options :
  --data-dir DIR  le dossier du programme (workfile.dat, ses sauvegardes,
                  korvel.lst)
  --help          cette aide ; `korvel-cli help COMMAND` ou
                  `korvel-cli COMMAND --help` en dit plus sur une commande
  --version       le nom et la version du programme
</translation>
    </message>
    <message>
        <source>korvel-cli: --data-dir needs a folder
</source>
        <translation>korvel-cli : --data-dir demande un dossier
</translation>
    </message>
    <message>
        <source>korvel-cli: there is no command &apos;%1&apos;; korvel-cli --help lists them
</source>
        <translation>korvel-cli : il n&apos;y a pas de commande &apos;%1&apos; ; korvel-cli --help les énumère
</translation>
    </message>
    <message>
        <source>korvel-cli %1: cannot read &apos;%2&apos;: %3
</source>
        <translation>korvel-cli %1 : impossible de lire &apos;%2&apos; : %3
</translation>
    </message>
    <message>
        <source>korvel-cli %1: &apos;%2&apos; is not a Korvel loan file
</source>
        <translation>korvel-cli %1 : &apos;%2&apos; n&apos;est pas un fichier de prêt Korvel
</translation>
    </message>
    <message>
        <source>--%1 must be at most 1000000000000, not &apos;%2&apos;</source>
        <translation>--%1 doit valoir au plus 1000000000000, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be at most 500 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 doit valoir au plus 500 (pour cent par an), et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give --years or --months, not both</source>
        <translation>donnez --years ou --months, pas les deux</translation>
    </message>
    <message>
        <source>--years or --months is needed</source>
        <translation>--years ou --months est nécessaire</translation>
    </message>
    <message>
        <source>--%1 must give at most 32767 months, not &apos;%2&apos;</source>
        <translation>--%1 doit donner au plus 32767 mois, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>LAYOUT is missing: anniversary, calendar, anniversary-year or calendar-year</source>
        <translation>LAYOUT manque : anniversary, calendar, anniversary-year ou calendar-year</translation>
    </message>
    <message>
        <source>LAYOUT must be anniversary, calendar, anniversary-year or calendar-year, not &apos;%1&apos;</source>
        <translation>LAYOUT doit être anniversary, calendar, anniversary-year ou calendar-year, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is needed for %1</source>
        <translation>--year est nécessaire pour %1</translation>
    </message>
    <message>
        <source>--year must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--year doit être un nombre entier à partir de 1, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is only for anniversary-year and calendar-year, not %1</source>
        <translation>--year ne sert qu&apos;à anniversary-year et calendar-year, pas à %1</translation>
    </message>
    <message>
        <source>give one of --pdf FILE and --text FILE</source>
        <translation>donnez soit --pdf FILE, soit --text FILE</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 demande un fichier</translation>
    </message>
    <message>
        <source>korvel-cli report: cannot write &apos;%1&apos;: %2
</source>
        <translation>korvel-cli report : impossible d&apos;écrire &apos;%1&apos; : %2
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
        <translation>utilisation : korvel-cli run SCRIPT [--data-dir DIR]
  Joue un script de ce qu&apos;une personne fait dans les fenêtres et affiche ce
  qu&apos;elles montrent.
  SCRIPT est un fichier de commandes, ou - pour l&apos;entrée standard.
  Code de sortie : 0 chaque ligne a été exécutée, 1 la sortie ne peut pas être
  écrite ou le dossier du programme est inutilisable, 2 une erreur de script,
  3 une boîte de dialogue sans réponse, 4 un autre Korvel utilise le dossier du
  programme.
</translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT is a file of commands, or - for standard input.
</source>
        <translation>utilisation : korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT est un fichier de commandes, ou - pour l&apos;entrée standard.
</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale.
  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.
</source>
        <translation>  Les nombres prennent un point pour les décimales et aucun séparateur de
  milliers, quelle que soit la locale.
  Code de sortie : 0 terminé, 1 la sortie ne peut pas être écrite, 2 un
  argument incorrect.
</translation>
    </message>
    <message>
        <source>--%1 is needed</source>
        <translation>--%1 est nécessaire</translation>
    </message>
    <message>
        <source>--months must be a whole number, not &apos;%1&apos;</source>
        <translation>--months doit être un nombre entier, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must give at least one payment, not &apos;%2&apos;</source>
        <translation>--%1 doit donner au moins une échéance, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--start must be a date such as 1997-01-15 or %1, not &apos;%2&apos;</source>
        <translation>--start doit être une date comme 1997-01-15 ou %1, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format must be csv, json or text, not &apos;%1&apos;</source>
        <translation>--format doit être csv, json ou text, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel-cli: cannot write the output: %1
</source>
        <translation>korvel-cli : impossible d&apos;écrire la sortie : %1
</translation>
    </message>
    <message>
        <source>--%1 is only for --format csv</source>
        <translation>--%1 ne sert qu&apos;avec --format csv</translation>
    </message>
    <message>
        <source>Loan Name: %1
</source>
        <translation>Nom du prêt : %1
</translation>
    </message>
    <message>
        <source>Amount of Loan: %1
</source>
        <translation>Montant du prêt : %1
</translation>
    </message>
    <message>
        <source>Initial Interest Rate: %1 %
</source>
        <translation>Taux d&apos;intérêt initial : %1 %
</translation>
    </message>
    <message>
        <source>Term: %1
</source>
        <translation>Durée : %1
</translation>
    </message>
    <message>
        <source>Loan Starting Date: %1
</source>
        <translation>Date de début du prêt : %1
</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date éch.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read, is no loan file or has no payment, or
  the output cannot be written, 2 a bad argument.
</source>
        <translation>  Code de sortie : 0 terminé, 1 le fichier ne peut pas être lu, n&apos;est pas un
  fichier de prêt ou n&apos;a aucune échéance, ou la sortie ne peut pas être écrite,
  2 un argument incorrect.
</translation>
    </message>
    <message>
        <source>--biweekly is given twice</source>
        <translation>--biweekly est donnée deux fois</translation>
    </message>
    <message>
        <source>RATE@PAYMENT, such as 5@61</source>
        <translation>RATE@PAYMENT, comme 5@61</translation>
    </message>
    <message>
        <source>AMOUNT@PAYMENT, such as 10000@60</source>
        <translation>AMOUNT@PAYMENT, comme 10000@60</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &apos;%3&apos;</source>
        <translation>--%1 doit être %2, et non &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the payment as a whole number from 1 to 32767 after @, not &apos;%2&apos;</source>
        <translation>--%1 doit donner l&apos;échéance en nombre entier de 1 à 32767 après @, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be an amount from 0.0001 to 100000000000, not &apos;%2&apos;</source>
        <translation>--%1 doit être un montant de 0.0001 à 100000000000, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>  What each scenario works out:
</source>
        <translation>  Ce que calcule chaque scénario :
</translation>
    </message>
    <message>
        <source>--format must be text, csv or json, not &apos;%1&apos;</source>
        <translation>--format doit être text, csv ou json, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must name a payment of the loan, from 1 to %2, not %3</source>
        <translation>--%1 doit désigner une échéance du prêt, de 1 à %2, et non %3</translation>
    </message>
    <message>
        <source>korvel-cli compare: &apos;%1&apos; has no payment to compare</source>
        <translation>korvel-cli compare : &apos;%1&apos; n&apos;a aucune échéance à comparer</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read or is no loan file, or the output
  cannot be written, 2 a bad argument.
</source>
        <translation>  Code de sortie : 0 terminé, 1 le fichier ne peut pas être lu ou n&apos;est pas un
  fichier de prêt, ou la sortie ne peut pas être écrite, 2 un argument
  incorrect.
</translation>
    </message>
    <message>
        <source>--format must be csv or json, not &apos;%1&apos;</source>
        <translation>--format doit être csv ou json, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>AMOUNT once, as the extra payment of payment PAYMENT</source>
        <translation>AMOUNT une fois, comme remboursement anticipé de
l&apos;échéance PAYMENT</translation>
    </message>
    <message>
        <source>half the monthly payment every 14 days</source>
        <translation>la moitié de la mensualité tous les 14 jours</translation>
    </message>
    <message>
        <source>(the default) the table Compare Scenarios shows, in the locale&apos;s forms</source>
        <translation>(par défaut) le tableau que montre Comparer des scénarios,
dans les formes de la locale</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s amount and starting date and a &quot;columns&quot;
array of the same records, null for what a column does not have</source>
        <translation>un objet avec le montant et la date de début du prêt et
un tableau &quot;columns&quot; des mêmes enregistrements, null pour
ce qu&apos;une colonne n&apos;a pas</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale; a payment
  is a whole number from 1 to the loan&apos;s last payment.
</source>
        <translation>  Les nombres prennent un point pour les décimales et aucun séparateur de
  milliers, quelle que soit la locale ; une échéance est un nombre entier de 1
  à la dernière échéance du prêt.
</translation>
    </message>
    <message>
        <source>(the default) one header row, then one row per payment; RFC 4180
quoting, CR LF. Amounts as the loan file holds them (750, 699.2145),
dates yyyy-mm-dd; a text that a spreadsheet would run as a formula
gets a leading &apos;.</source>
        <translation>(par défaut) une ligne d&apos;en-tête, puis une ligne par
échéance ; guillemets selon la RFC 4180, CR LF. Les
montants tels que le fichier de prêt les contient (750,
699.2145), les dates en yyyy-mm-dd ; un texte qu&apos;un
tableur prendrait pour une formule est précédé d&apos;un &apos;.</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s values and a &quot;payments&quot; array.</source>
        <translation>un objet avec les valeurs du prêt et un tableau &quot;payments&quot;.</translation>
    </message>
    <message>
        <source>usage: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan] [--decimal-comma]
                         [--data-dir DIR]
  Writes the schedule of the working loan (workfile.dat in the program folder), or of a
  loan file, to standard output. Only reads; takes no lock.
  LOANFILE is a loan file, or - for standard input.
</source>
        <translation>utilisation : korvel-cli export [LOANFILE] [--format csv|json] [--with-loan]
                                [--decimal-comma] [--data-dir DIR]
  Écrit le tableau d&apos;amortissement du prêt en cours (workfile.dat dans le
  dossier du programme), ou d&apos;un fichier de prêt, sur la sortie standard. Lit
  seulement ; ne prend aucun verrou.
  LOANFILE est un fichier de prêt, ou - pour l&apos;entrée standard.
</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>the text rendering of the printed pages</source>
        <translation>le rendu texte des pages imprimées</translation>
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
        <translation>utilisation : korvel-cli report LAYOUT [--year N] [LOANFILE]
                                (--pdf FILE | --text FILE) [--data-dir DIR]
  Imprime un rapport du prêt en cours (workfile.dat dans le dossier du
  programme), ou d&apos;un fichier de prêt, comme le fait la boîte d&apos;impression,
  dans FILE (en le remplaçant). Lit seulement ; ne prend aucun verrou.
  LOANFILE est un fichier de prêt, ou - pour l&apos;entrée standard.
  LAYOUT
    anniversary       le prêt entier par année anniversaire
    calendar          le prêt entier par année civile
    anniversary-year  une année du prêt : --year N, comptée à partir de 1
    calendar-year     une année civile : --year N, par ex. 1998
</translation>
    </message>
    <message>
        <source>  FILE - is standard output.
  A FILE that holds a loan or is one of the program folder&apos;s own files is refused.
  Exit status: 0 done, 1 the file cannot be read, is no loan file or the report cannot be
  written, 2 a bad argument.
</source>
        <translation>  FILE - est la sortie standard.
  Un FILE qui contient un prêt ou qui est l&apos;un des fichiers du dossier du
  programme est refusé.
  Code de sortie : 0 terminé, 1 le fichier ne peut pas être lu, n&apos;est pas un
  fichier de prêt ou le rapport ne peut pas être écrit, 2 un argument
  incorrect.
</translation>
    </message>
    <message>
        <source>the amount of the loan: 250000, 1234.56</source>
        <translation>le montant du prêt : 250000, 1234.56</translation>
    </message>
    <message>
        <source>the annual interest rate in percent: 7.5; 0 gives equal
payments of A / n</source>
        <translation>le taux d&apos;intérêt annuel en pour cent : 7.5 ; 0 donne des
échéances égales de A / n</translation>
    </message>
    <message>
        <source>the term in years (2.5 gives 30 payments), or</source>
        <translation>la durée en années (2.5 donne 30 échéances), ou</translation>
    </message>
    <message>
        <source>the term in months, a whole number</source>
        <translation>la durée en mois, un nombre entier</translation>
    </message>
    <message>
        <source>the starting date: 1997-01-15, or the locale&apos;s short form with a
four-digit year (1/15/1997); payment 1 falls a month later</source>
        <translation>la date de début : 1997-01-15, ou la forme courte de la
locale avec une année à quatre chiffres (15/01/1997) ;
l&apos;échéance 1 tombe un mois plus tard</translation>
    </message>
    <message>
        <source>the loan description</source>
        <translation>la description du prêt</translation>
    </message>
    <message>
        <source>text (the default), csv or json, the forms of korvel-cli export</source>
        <translation>text (par défaut), csv ou json, les formes de
korvel-cli export</translation>
    </message>
    <message>
        <source>usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE
                           [--name TEXT] [--format csv|json|text] [--with-loan]
                           [--decimal-comma]
  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the
  New Loan Calculation computes it. The program folder is not touched.
</source>
        <translation>utilisation : korvel-cli schedule --amount A --rate R (--years Y | --months M)
                                  --start DATE [--name TEXT]
                                  [--format csv|json|text] [--with-loan]
                                  [--decimal-comma]
  Affiche le tableau d&apos;amortissement mois par mois d&apos;un prêt à taux fixe,
  calculé exactement comme le calcule Nouveau calcul de prêt. Le dossier du
  programme n&apos;est pas touché.
</translation>
    </message>
    <message>
        <source>with csv: the loan&apos;s values (name, amount, rate, term, term unit,
starting date) as the first six columns of every row</source>
        <translation>avec csv : les valeurs du prêt (nom, montant, taux, durée,
unité de durée, date de début) comme six premières colonnes
de chaque ligne</translation>
    </message>
    <message>
        <source>with csv: fields split by semicolons and numbers with a decimal
comma (1264,136), for a spreadsheet whose locale writes one (de_DE,
fr_FR); without it, commas and a decimal period, for one that writes
a period (en_US). Choose what the spreadsheet reads: the wrong one
gives amounts a thousand times too large, or a single column.</source>
        <translation>avec csv : champs séparés par des points-virgules et
nombres à virgule décimale (1264,136), pour un tableur dont
la locale en écrit une (de_DE, fr_FR) ; sans elle, des
virgules et un point décimal, pour un tableur qui écrit un
point (en_US). Choisissez ce que lit le tableur : le
mauvais choix donne des montants mille fois trop grands,
ou une seule colonne.</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not &apos;%2&apos;</source>
        <translation>--%1 doit être un nombre positif avec un point pour les décimales, comme 250000 ou 1234.56, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a non-negative number with a period for decimals, such as 7.5 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 doit être un nombre positif ou nul avec un point pour les décimales, comme 7.5 (pour cent par an), et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 30 or 2.5, not &apos;%2&apos;</source>
        <translation>--%1 doit être un nombre positif avec un point pour les décimales, comme 30 ou 2.5, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 360, not &apos;%2&apos;</source>
        <translation>--%1 doit être un nombre positif avec un point pour les décimales, comme 360, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>--%1 must give a fee from 0 to 1000 with a period for decimals, such as 2.50, not &apos;%2&apos;</source>
        <translation>--%1 doit donner des frais de 0 à 1000 avec un point pour les décimales, comme 2.50, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the last payment as a whole number from 1 to 32767 after -, not &apos;%2&apos;</source>
        <translation>--%1 doit donner la dernière échéance en nombre entier de 1 à 32767 après -, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give a last payment no earlier than its first, not &apos;%2&apos;</source>
        <translation>--%1 doit donner une dernière échéance qui ne précède pas la première, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>AMOUNT, AMOUNT@PAYMENT or AMOUNT@FROM-TO, such as 200, 200@13 or 200@13-60</source>
        <translation>AMOUNT, AMOUNT@PAYMENT ou AMOUNT@FROM-TO, comme 200, 200@13 ou 200@13-60</translation>
    </message>
    <message>
        <source>AMOUNT more every month from payment FROM (without it, 1) to
payment TO (without it, the end of the loan)</source>
        <translation>AMOUNT de plus chaque mois de l&apos;échéance FROM (sans elle, 1)
à l&apos;échéance TO (sans elle, jusqu&apos;à la fin du prêt)</translation>
    </message>
    <message>
        <source>AMOUNT more at payment PAYMENT and every twelfth payment after it</source>
        <translation>AMOUNT de plus à l&apos;échéance PAYMENT et à chaque douzième
échéance suivante</translation>
    </message>
    <message>
        <source>AMOUNT once at payment PAYMENT, then the payment worked out anew
for the balance left over the months of the term that are left</source>
        <translation>AMOUNT une fois à l&apos;échéance PAYMENT, puis l&apos;échéance recalculée
pour le capital restant sur les mois restants de la durée</translation>
    </message>
    <message>
        <source>one twelfth of each month&apos;s payment more every month, with a fee
of FEE a month (without it, none)</source>
        <translation>un douzième de la mensualité de plus chaque mois, avec des frais
de FEE par mois (sans eux, aucun)</translation>
    </message>
    <message>
        <source>the home&apos;s value, for the mortgage insurance every column pays</source>
        <translation>la valeur du logement, pour l&apos;assurance hypothécaire que paie chaque colonne</translation>
    </message>
    <message>
        <source>the insurance a year, in percent of the loan amount, charged monthly
(with --home-value)</source>
        <translation>l&apos;assurance par an, en pour cent du montant du prêt, facturée chaque mois
(avec --home-value)</translation>
    </message>
    <message>
        <source>the share of the home value, in percent, at which the insurance ends
(without it, 78)</source>
        <translation>la part de la valeur du logement, en pour cent, à laquelle l&apos;assurance
prend fin (sans elle, 78)</translation>
    </message>
    <message>
        <source>--%1 must come with --%2</source>
        <translation>--%1 doit être donné avec --%2</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 0 to 100, not &apos;%2&apos;</source>
        <translation>--%1 doit être un pourcentage de 0 à 100, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 1 to 100, not &apos;%2&apos;</source>
        <translation>--%1 doit être un pourcentage de 1 à 100, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes term=, costs=, points= and rolled after the payment, not &apos;%2&apos;</source>
        <translation>--%1 accepte term=, costs=, points= et rolled après l&apos;échéance, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 gives %2 twice</source>
        <translation>--%1 donne %2 deux fois</translation>
    </message>
    <message>
        <source>--%1 must give the new term in years or months up to 32767 months, such as term=30y or term=360m, not &apos;%2&apos;</source>
        <translation>--%1 doit donner la nouvelle durée en années ou en mois, jusqu&apos;à 32767 mois, comme term=30y ou term=360m, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the closing costs as an amount from 0 to 100000000000, such as costs=3000, not &apos;%2&apos;</source>
        <translation>--%1 doit donner les frais de dossier en montant de 0 à 100000000000, comme costs=3000, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the points as a percentage from 0 to 100, such as points=1, not &apos;%2&apos;</source>
        <translation>--%1 doit donner les points en pourcentage de 0 à 100, comme points=1, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the annual rate RATE in percent from payment PAYMENT on, the payment
worked out anew over the new term T (30y for years, 360m for months;
without it, the months of the term that are left), with closing costs
C and points P (percent of the balance), paid in cash or, with rolled,
added to the balance</source>
        <translation>le taux annuel RATE en pour cent à partir de l&apos;échéance PAYMENT,
l&apos;échéance recalculée sur la nouvelle durée T (30y pour des années,
360m pour des mois ; sans elle, les mois restants de la durée), avec
des frais de dossier C et des points P (pour cent du capital restant
dû), payés comptant ou, avec rolled, ajoutés au capital restant dû</translation>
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
        <translation>une ligne d&apos;en-tête, puis une ligne par colonne, le prêt d&apos;abord : le
scénario (type, montant, taux, numéro d&apos;échéance, numéro de la dernière
échéance, frais, nouvelle durée, frais de dossier, points, frais
ajoutés au prêt), échéance, échéance recalculée, nombre d&apos;échéances,
date et mois de fin, total des intérêts, total payé, remboursé ou non,
intérêts et mois gagnés, frais de la renégociation, seuil de
rentabilité, assurance payée, l&apos;échéance après laquelle elle prend fin
et le coût total avec elle ;
nombres et dates dans les formes de korvel-cli export, un champ vide
pour ce qu&apos;une colonne n&apos;a pas</translation>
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
        <translation>utilisation : korvel-cli compare [LOANFILE] [--extra-monthly AMOUNT[@FROM[-TO]]]
                                 [--extra-yearly AMOUNT@PAYMENT] [--lump-sum AMOUNT@PAYMENT]
                                 [--recast AMOUNT@PAYMENT]
                                 [--refinance RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]]
                                 [--biweekly] [--biweekly-plan[=FEE]]
                                 [--home-value AMOUNT --insurance-rate PERCENT
                                 [--insurance-ends-at PERCENT]] [--format text|csv|json]
                                 [--data-dir DIR]
  Compare le prêt en cours (workfile.dat dans le dossier du programme), ou un
  fichier de prêt, avec des scénarios, comme le fait Comparer des scénarios :
  pour chacun, l&apos;échéance, le nombre d&apos;échéances, la fin du prêt, le total des
  intérêts, le total payé, ainsi que les intérêts et le temps gagnés par
  rapport au prêt. Chaque option ajoute un scénario, dans l&apos;ordre donné, et
  peut être répétée (--biweekly une seule fois) ; sans option, le prêt seul.
  Avec une valeur du logement et un taux d&apos;assurance, chaque colonne montre
  aussi l&apos;assurance hypothécaire qu&apos;elle paie. Lit seulement ; ne prend aucun
  verrou.
  LOANFILE est un fichier de prêt, ou - pour l&apos;entrée standard.
</translation>
    </message>
</context>
</TS>
