<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AmortizationReport</name>
    <message>
        <source>Korvel: Loan Amortization Based on Anniversary Year</source>
        <translation>Korvel: cuadro de amortización por año del préstamo</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization Based on Calendar Year</source>
        <translation>Korvel: cuadro de amortización por año natural</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel: cuadro de amortización</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>Year No. %1</source>
        <translation>Año n.º %1</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Pay #</source>
        <translation>N.º pago</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>MonthlyPay</source>
        <translation>Cuota mens.</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principle</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra Pay</source>
        <translation>Pago extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total Interest Payment:  %1</source>
        <translation>Total de intereses pagados:  %1</translation>
    </message>
    <message>
        <source>Total Payment:  %1</source>
        <translation>Total pagado:  %1</translation>
    </message>
    <message>
        <source>Total Payment Without Any Early Payment:  %1</source>
        <translation>Total pagado sin ninguna amortización anticipada:  %1</translation>
    </message>
    <message>
        <source>Interest Saved From The Extra Principle Payments:  %1</source>
        <translation>Intereses ahorrados con los pagos extra de capital:  %1</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>to %1, not paid off</source>
        <translation>hasta %1, sin liquidar</translation>
    </message>
    <message>
        <source>to %1, paid off %2</source>
        <translation>hasta %1, liquidado en %2</translation>
    </message>
    <message>
        <source>to %1, paid off with payment %2</source>
        <translation>hasta %1, liquidado con el pago %2</translation>
    </message>
    <message>
        <source>Balance from %1 %2</source>
        <translation>Capital pendiente desde %1 %2</translation>
    </message>
    <message>
        <source>%1: balance from %2 %3</source>
        <translation>%1: capital pendiente desde %2 %3</translation>
    </message>
</context>
<context>
    <name>Disclaimer</name>
    <message>
        <source>This program is distributed &apos;as is&apos;, without any warranty of any kind.</source>
        <translation>Este programa se distribuye «tal cual», sin garantía de ningún tipo.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Korvel will not write through &apos;%1&apos;: the link belongs to another user.</source>
        <translation>Korvel no escribirá a través de &apos;%1&apos;: el enlace pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>ocupa más de 64 MB</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the link belongs to another user</source>
        <translation>el enlace pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it has more rows than a loan can have</source>
        <translation>tiene más filas de las que puede tener un préstamo</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: %2.</source>
        <translation>Korvel no puede leer &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>, row %1</source>
        <translation>, fila %1</translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source>Korvel Instruction</source>
        <translation>Instrucciones de Korvel</translation>
    </message>
    <message>
        <source>How To Do A Fixed Rate Loan Calculation</source>
        <translation>Cómo calcular un préstamo a tipo fijo</translation>
    </message>
    <message>
        <source>1. Input Amont of Loan, Starting Interest Rate, Starting Date, and Term in Years or Months.</source>
        <translation>1. Introduzca importe del préstamo, tipo de interés inicial, fecha de inicio y plazo en años o meses.</translation>
    </message>
    <message>
        <source>Note: Double click in the Starting Date box will put today&apos;s date in the box.</source>
        <translation>Nota: un doble clic en el cuadro Fecha de inicio pone en él la fecha de hoy.</translation>
    </message>
    <message>
        <source>2. Input any other information in Loan Decription for you to identify the loan.</source>
        <translation>2. Introduzca en Descripción cualquier otro dato que le sirva para identificar el préstamo.</translation>
    </message>
    <message>
        <source>3. Do the calculation by click Calculate Menu/New Loan Calculation or simply push Ctrl+N.</source>
        <translation>3. Haga el cálculo con el menú Calcular/Nuevo cálculo de préstamo o simplemente pulse Ctrl+N.</translation>
    </message>
    <message>
        <source>4. You can now view amortization table by clicking a numeric button.</source>
        <translation>4. Ahora puede ver el cuadro de amortización haciendo clic en un botón numérico.</translation>
    </message>
    <message>
        <source>Note: Click anywhere below the numeric buttons brings this year&apos;s amortization table.</source>
        <translation>Nota: un clic bajo los botones numéricos abre el cuadro de amortización de este año.</translation>
    </message>
    <message>
        <source>How to Do An Adjustable Rate Loan Calculation</source>
        <translation>Cómo calcular un préstamo a tipo variable</translation>
    </message>
    <message>
        <source>1. Do the same as in a fixed rate loan calculation.</source>
        <translation>1. Haga lo mismo que en el cálculo de un préstamo a tipo fijo.</translation>
    </message>
    <message>
        <source>2. Go to the amortiztion table of a particular year by clicking a numeric button.</source>
        <translation>2. Vaya al cuadro de amortización de un año concreto haciendo clic en un botón numérico.</translation>
    </message>
    <message>
        <source>3. Change the interest rate, calculate (click &lt;Calculate&gt;) or input the new monthly payment.</source>
        <translation>3. Cambie el tipo de interés, calcule (haga clic en &lt;Calcular&gt;) o introduzca la nueva cuota mensual.</translation>
    </message>
    <message>
        <source>4. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>4. Haga clic en &lt;Actualizar&gt; para actualizar el cuadro de amortización del préstamo.</translation>
    </message>
    <message>
        <source>How To Do A Loan With Extra Payments</source>
        <translation>Cómo calcular con pagos extra</translation>
    </message>
    <message>
        <source>1. Go to the amortization table of a particular year by clicking a numeric button.</source>
        <translation>1. Vaya al cuadro de amortización de un año concreto haciendo clic en un botón numérico.</translation>
    </message>
    <message>
        <source>2. Input extra payments in the amortization table.</source>
        <translation>2. Introduzca los pagos extra en el cuadro de amortización.</translation>
    </message>
    <message>
        <source>3. Click &lt;Update&gt; to update the loan amortization table.</source>
        <translation>3. Haga clic en &lt;Actualizar&gt; para actualizar el cuadro de amortización del préstamo.</translation>
    </message>
    <message>
        <source>Note: The &lt;Update&gt; button does not change the amortization table before the current year but set the future interest rate and monthly payment to the same as the current year.  The &quot;Interest Saved&quot; is calculated by comparing the interests with and without extra payments.</source>
        <translation>Nota: el botón &lt;Actualizar&gt; no cambia el cuadro de amortización anterior al año en curso, pero fija el tipo de interés y la cuota mensual futuros iguales a los del año en curso.  Los &quot;Intereses ahorrados&quot; se calculan comparando los intereses con y sin pagos extra.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How Compare Scenarios Works It Out</source>
        <translation>Cómo calcula Comparar escenarios</translation>
    </message>
</context>
<context>
    <name>Korvel</name>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it.</source>
        <translation>El importe que se suma una sola vez al pago extra del pago indicado, como lo suma Actualizar.</translation>
    </message>
    <message>
        <source>Half of each month&apos;s payment every 14 days from 14 days after the start; interest at the rate ÷ 26 for each 14 days.</source>
        <translation>La mitad de la cuota de cada mes cada 14 días, desde 14 días después del inicio; intereses al tipo ÷ 26 por cada 14 días.</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>no se puede calcular</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primer pago</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>Mes %1</translation>
    </message>
    <message>
        <source>Korvel cannot read &apos;%1&apos;: line %2 is not a payment row.</source>
        <translation>Korvel no puede leer &apos;%1&apos;: la línea %2 no es una fila de pago.</translation>
    </message>
    <message>
        <source>Extra every month</source>
        <translation>Pago extra mensual</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Pago único</translation>
    </message>
    <message>
        <source>Refinance</source>
        <translation>Refinanciación</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Pago quincenal</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2</source>
        <translation>%1 más al mes desde el pago %2</translation>
    </message>
    <message>
        <source>%1 at payment %2</source>
        <translation>%1 en el pago %2</translation>
    </message>
    <message>
        <source>%1% from payment %2</source>
        <translation>%1% desde el pago %2</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Número de pagos</translation>
    </message>
    <message>
        <source>Payoff</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Préstamo en curso</translation>
    </message>
    <message>
        <source>Not paid off</source>
        <translation>Sin liquidar</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Pago %1</translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>The amount added to the extra payment of every payment from the one named to the last one given, or to the end of the loan, as Update adds it year by year.</source>
        <translation>El importe que se suma al pago extra de cada pago, desde el indicado hasta el último dado o hasta el final del préstamo, como lo suma Actualizar año a año.</translation>
    </message>
    <message>
        <source>The amount added once to the extra payment of the payment named, as Update adds it; then the balance left borrowed anew at that payment&apos;s rate over the rest of the term, as a New Loan Calculation works it out: the same end, a lower payment.</source>
        <translation>El importe que se suma una sola vez al pago extra del pago indicado, como lo suma Actualizar; luego el capital pendiente prestado de nuevo al tipo de ese pago por el resto del plazo, como en Nuevo cálculo de préstamo: el mismo final, una cuota menor.</translation>
    </message>
    <message>
        <source>The amount added to the extra payment of the payment named and of every twelfth payment after it, to the end of the loan, as Update adds it year by year.</source>
        <translation>El importe que se suma al pago extra del pago indicado y de cada duodécimo pago posterior, hasta el final del préstamo, como lo suma Actualizar año a año.</translation>
    </message>
    <message>
        <source>One twelfth of each month&apos;s payment (to 0.0001, ties to even; after a rate change, of the new payment) added to its extra payment, as Update adds it year by year; the fee paid each month, in the total paid.</source>
        <translation>Un doceavo de la cuota de cada mes (a 0.0001, empates al par; tras un cambio de tipo, de la nueva cuota) sumado a su pago extra, como lo suma Actualizar año a año; la comisión pagada cada mes, incluida en el total pagado.</translation>
    </message>
    <message>
        <source>Lump sum and recast</source>
        <translation>Pago único y recálculo</translation>
    </message>
    <message>
        <source>Extra every year</source>
        <translation>Pago extra anual</translation>
    </message>
    <message>
        <source>Biweekly plan</source>
        <translation>Plan quincenal</translation>
    </message>
    <message>
        <source>%1 more a month from payment %2 to %3</source>
        <translation>%1 más al mes del pago %2 al %3</translation>
    </message>
    <message>
        <source>%1 at payment %2, recast</source>
        <translation>%1 en el pago %2, recálculo</translation>
    </message>
    <message>
        <source>%1 a year from payment %2</source>
        <translation>%1 al año desde el pago %2</translation>
    </message>
    <message>
        <source>Biweekly plan, %1 a month</source>
        <translation>Plan quincenal, %1 al mes</translation>
    </message>
    <message>
        <source>Payment after recast</source>
        <translation>Cuota recalculada</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Not charged</source>
        <translation>No se cobra</translation>
    </message>
    <message>
        <source>Mortgage insurance: each month the yearly rate ÷ 12 percent of the loan amount, rounded to cents (halves to even), for every payment up to and including the first after which the balance is at most the share of the home value.</source>
        <translation>Seguro hipotecario: cada mes el tipo anual ÷ 12 por ciento del importe del préstamo, redondeado a céntimos (mitades al par), por cada pago hasta el primero, incluido, tras el cual el saldo es como mucho la parte del valor de la vivienda.</translation>
    </message>
    <message>
        <source>Insurance paid</source>
        <translation>Seguro pagado</translation>
    </message>
    <message>
        <source>Insurance ends after payment</source>
        <translation>El seguro termina tras el pago</translation>
    </message>
    <message>
        <source>Total cost with insurance</source>
        <translation>Coste total con seguro</translation>
    </message>
    <message>
        <source>pays the loan off (%1)</source>
        <translation>liquida el préstamo (%1)</translation>
    </message>
    <message>
        <source>pays the loan off in month %1</source>
        <translation>liquida el préstamo en el mes %1</translation>
    </message>
    <message>
        <source>ends the loan in the same month (%1)</source>
        <translation>termina el préstamo en el mismo mes (%1)</translation>
    </message>
    <message>
        <source>ends the loan in the same month</source>
        <translation>termina el préstamo en el mismo mes</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner (%2)</source>
        <translation>termina el préstamo %1 antes (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 sooner</source>
        <translation>termina el préstamo %1 antes</translation>
    </message>
    <message>
        <source>ends the loan %1 later (%2)</source>
        <translation>termina el préstamo %1 después (%2)</translation>
    </message>
    <message>
        <source>ends the loan %1 later</source>
        <translation>termina el préstamo %1 después</translation>
    </message>
    <message>
        <source>%1 cannot be computed.</source>
        <translation>%1: no se puede calcular.</translation>
    </message>
    <message>
        <source>%1 does not pay the loan off within its term.</source>
        <translation>%1 no liquida el préstamo dentro de su plazo.</translation>
    </message>
    <message>
        <source>%1 saves %2 of interest and %3.</source>
        <translation>%1 ahorra %2 de intereses y %3.</translation>
    </message>
    <message>
        <source>%1 costs %2 more interest and %3.</source>
        <translation>%1 cuesta %2 más de intereses y %3.</translation>
    </message>
    <message>
        <source>Paying %1</source>
        <translation>Pagar %1</translation>
    </message>
    <message>
        <source>Refinancing at %1</source>
        <translation>Refinanciar al %1</translation>
    </message>
    <message>
        <source>Paying half the payment every 14 days</source>
        <translation>Pagar la mitad de la cuota cada 14 días</translation>
    </message>
    <message>
        <source>Paying %1 at payment %2 and recasting</source>
        <translation>Pagar %1 en el pago %2 y recalcular</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month for %1 a month</source>
        <translation>Pagar cada mes una doceava parte de la cuota más por %1 al mes</translation>
    </message>
    <message>
        <source>Paying one twelfth of a payment more each month</source>
        <translation>Pagar cada mes una doceava parte de la cuota más</translation>
    </message>
    <message>
        <source>The balance before the payment named, with the costs when they are added to it, borrowed anew at the new rate over the new term or the months of the term that are left, as a New Loan Calculation works it out; the extra payments already stored stay. The points are a percentage of that balance, to cents, halves to even. It breaks even at the first payment at which the costs paid in cash, its payments since and its balance come to less than the working loan&apos;s.</source>
        <translation>El capital pendiente antes del pago indicado, con los gastos cuando se suman a él, prestado de nuevo al nuevo tipo por el nuevo plazo o por el resto del plazo, como en Nuevo cálculo de préstamo; los pagos extra guardados siguen. Los puntos son un porcentaje de ese capital, redondeado a céntimos (mitades al par). La refinanciación alcanza el punto de equilibrio en el primer pago en que los gastos pagados al contado, sus pagos desde entonces y su capital pendiente suman menos que los del préstamo en curso.</translation>
    </message>
    <message>
        <source>%1% from payment %2 over %3</source>
        <translation>%1% desde el pago %2 a %3</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Gastos de cierre</translation>
    </message>
    <message>
        <source>Break-even payment</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>With %1 of costs it never breaks even.</source>
        <translation>Con %1 de gastos, nunca se alcanza el punto de equilibrio.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2.</source>
        <translation>Con %1 de gastos, el punto de equilibrio se alcanza en el pago %2.</translation>
    </message>
    <message>
        <source>With %1 of costs it breaks even at payment %2 (%3).</source>
        <translation>Con %1 de gastos, el punto de equilibrio se alcanza en el pago %2 (%3).</translation>
    </message>
</context>
<context>
    <name>LoanFiles</name>
    <message>
        <source>Korvel cannot open &apos;%1&apos;: it is not a Korvel loan file.</source>
        <translation>Korvel no puede abrir &apos;%1&apos;: no es un archivo de préstamo de Korvel.</translation>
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
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Loan File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Loan Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Importe préstamo ($)</translation>
    </message>
    <message>
        <source>Starting Interest Rate (%)</source>
        <translation>Tipo de interés inicial (%)</translation>
    </message>
    <message>
        <source>Starting Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>New Loan Calculation</source>
        <translation>Nuevo cálculo de préstamo</translation>
    </message>
    <message>
        <source>Undo New Loan Calculation</source>
        <translation>Deshacer nuevo cálculo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Undo Update</source>
        <translation>Deshacer actualización</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculadora de préstamos</translation>
    </message>
    <message>
        <source>Extra Payment Every &amp;Month...</source>
        <translation>Pago extra cada &amp;mes...</translation>
    </message>
    <message>
        <source>&amp;This-Year</source>
        <translation>Año ac&amp;tual</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Balance &amp;Chart</source>
        <translation>&amp;Gráfico del capital pendiente</translation>
    </message>
    <message>
        <source>Compare &amp;Scenarios</source>
        <translation>Comparar e&amp;scenarios</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Double-click for today&apos;s date.</source>
        <translation>Doble clic para poner la fecha de hoy.</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the job has ended</source>
        <translation>el trabajo ha terminado</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>no se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>the printer could not start a new page</source>
        <translation>la impresora no pudo empezar una página nueva</translation>
    </message>
    <message>
        <source>the printer could not finish the job</source>
        <translation>la impresora no pudo terminar el trabajo</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
    <message>
        <source>Loan Amortization</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Korvel: Loan Amortization</source>
        <translation>Korvel: cuadro de amortización</translation>
    </message>
</context>
<context>
    <name>ProgramLock</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel no pudo escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Another Korvel on %1 is using the folder &apos;%2&apos;. If no Korvel runs on %1, remove &apos;%3&apos;.</source>
        <translation>Otro Korvel en %1 está usando la carpeta &apos;%2&apos;. Si no se ejecuta ningún Korvel en %1, elimine &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Another Korvel is using the folder &apos;%1&apos;.</source>
        <translation>Otro Korvel está usando la carpeta &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>ReplaceGuard</name>
    <message>
        <source>Korvel will not export over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel no exportará sobre &apos;%1&apos;: contiene un préstamo o datos propios de Korvel. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Korvel will not print over &apos;%1&apos;: it holds a loan or Korvel&apos;s own data. Choose another name.</source>
        <translation>Korvel no imprimirá sobre &apos;%1&apos;: contiene un préstamo o datos propios de Korvel. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Korvel could not print the report: %1</source>
        <translation>Korvel no pudo imprimir el informe: %1</translation>
    </message>
</context>
<context>
    <name>SavePrompt</name>
    <message>
        <source>Korvel cannot use a loan file name with a double quote or a line break: &apos;%1&apos;</source>
        <translation>Korvel no puede usar un nombre de archivo de préstamo con comillas dobles o un salto de línea: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save Changes to &apos;%1&apos;</source>
        <translation>Guardar los cambios en &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>the line is longer than 64 KB: %1</source>
        <translation>la línea supera los 64 KB: %1</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>secuencia de escape desconocida \%1</translation>
    </message>
    <message>
        <source>start while the program runs</source>
        <translation>start mientras el programa está en marcha</translation>
    </message>
    <message>
        <source>the program has ended; only start can follow</source>
        <translation>el programa ha terminado; solo puede seguir start</translation>
    </message>
    <message>
        <source>unknown verb %1</source>
        <translation>verbo desconocido %1</translation>
    </message>
    <message>
        <source>unknown form %1</source>
        <translation>formulario desconocido %1</translation>
    </message>
    <message>
        <source>the form %1 is not loaded</source>
        <translation>el formulario %1 no está cargado</translation>
    </message>
    <message>
        <source>bad control index in %1</source>
        <translation>índice de control incorrecto en %1</translation>
    </message>
    <message>
        <source>unknown control %1</source>
        <translation>control desconocido %1</translation>
    </message>
    <message>
        <source>a control is needed: %1</source>
        <translation>se necesita un control: %1</translation>
    </message>
    <message>
        <source>the control %1 is disabled</source>
        <translation>el control %1 está desactivado</translation>
    </message>
    <message>
        <source>cannot type into %1</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 is not in the list of %2</source>
        <translation>%1 no está en la lista de %2</translation>
    </message>
    <message>
        <source>key needs a target and a key</source>
        <translation>key necesita un destino y una tecla</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>tecla desconocida %1</translation>
    </message>
    <message>
        <source>close takes a form: %1</source>
        <translation>close necesita un formulario: %1</translation>
    </message>
    <message>
        <source>the form %1 has no title bar to close</source>
        <translation>el formulario %1 no tiene barra de título que cerrar</translation>
    </message>
    <message>
        <source>unknown answer %1</source>
        <translation>respuesta desconocida %1</translation>
    </message>
    <message>
        <source>choose needs a path or cancel</source>
        <translation>choose necesita una ruta o cancel</translation>
    </message>
    <message>
        <source>not a date: %1</source>
        <translation>no es una fecha: %1</translation>
    </message>
    <message>
        <source>printer needs text or pdf and a path</source>
        <translation>printer necesita text o pdf y una ruta</translation>
    </message>
    <message>
        <source>a message box came up with no answer queued for it</source>
        <translation>apareció un cuadro de mensaje sin ninguna respuesta en cola para él</translation>
    </message>
    <message>
        <source>the queued answer OK is not a button of the message box %1</source>
        <translation>la respuesta en cola OK no es un botón del cuadro de mensaje %1</translation>
    </message>
    <message>
        <source>a file dialog came up with no choice queued for it</source>
        <translation>apareció un diálogo de archivo sin ninguna elección en cola para él</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>TypedBoxes</name>
    <message>
        <source>type a percentage such as 6.5.</source>
        <translation>escriba un porcentaje como 6,5.</translation>
    </message>
    <message>
        <source>type a payment number such as 13.</source>
        <translation>escriba un número de pago como 13.</translation>
    </message>
    <message>
        <source>the amount of the loan</source>
        <translation>el importe del préstamo</translation>
    </message>
    <message>
        <source>type a number such as 200000 or 200,000.00.</source>
        <translation>escriba un número como 200000 o 200.000,00.</translation>
    </message>
    <message>
        <source>the interest rate</source>
        <translation>el tipo de interés</translation>
    </message>
    <message>
        <source>the term</source>
        <translation>el plazo</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30.</source>
        <translation>escriba un número de años o meses como 30.</translation>
    </message>
    <message>
        <source>the starting date</source>
        <translation>la fecha de inicio</translation>
    </message>
    <message>
        <source>type a date such as %1 or %2.</source>
        <translation>escriba una fecha como %1 o %2.</translation>
    </message>
    <message>
        <source>the monthly payment</source>
        <translation>la cuota mensual</translation>
    </message>
    <message>
        <source>type an amount such as 1,264.14.</source>
        <translation>escriba un importe como 1.264,14.</translation>
    </message>
    <message>
        <source>the extra payment of payment %1</source>
        <translation>el pago extra del pago %1</translation>
    </message>
    <message>
        <source>type an amount such as 500, or 0 for none.</source>
        <translation>escriba un importe como 500, o 0 para ninguno.</translation>
    </message>
    <message>
        <source>the extra payment</source>
        <translation>el pago extra</translation>
    </message>
    <message>
        <source>type an amount such as 200.</source>
        <translation>escriba un importe como 200.</translation>
    </message>
    <message>
        <source>the first payment</source>
        <translation>el primer pago</translation>
    </message>
    <message>
        <source>the last payment</source>
        <translation>el último pago</translation>
    </message>
    <message>
        <source>the payment number</source>
        <translation>el número de pago</translation>
    </message>
    <message>
        <source>the lump sum</source>
        <translation>el pago único</translation>
    </message>
    <message>
        <source>type an amount such as 10000.</source>
        <translation>escriba un importe como 10000.</translation>
    </message>
    <message>
        <source>the new rate</source>
        <translation>el nuevo tipo</translation>
    </message>
    <message>
        <source>type a rate such as 5.</source>
        <translation>escriba un tipo como 5.</translation>
    </message>
    <message>
        <source>Korvel cannot use &apos;%1&apos; as %2: %3</source>
        <translation>Korvel no puede usar &apos;%1&apos; como %2: %3</translation>
    </message>
    <message>
        <source>the fee</source>
        <translation>la comisión</translation>
    </message>
    <message>
        <source>type an amount such as 2.50, or 0 for none.</source>
        <translation>escriba un importe como 2.50, o 0 para ninguna.</translation>
    </message>
    <message>
        <source>the home value</source>
        <translation>el valor de la vivienda</translation>
    </message>
    <message>
        <source>type an amount such as 250000.</source>
        <translation>escriba un importe como 250000.</translation>
    </message>
    <message>
        <source>the insurance rate</source>
        <translation>el tipo del seguro</translation>
    </message>
    <message>
        <source>type a percentage such as 0.5.</source>
        <translation>escriba un porcentaje como 0,5.</translation>
    </message>
    <message>
        <source>the share of the home value</source>
        <translation>la parte del valor de la vivienda</translation>
    </message>
    <message>
        <source>type a percentage such as 78.</source>
        <translation>escriba un porcentaje como 78.</translation>
    </message>
    <message>
        <source>the new term</source>
        <translation>el nuevo plazo</translation>
    </message>
    <message>
        <source>type a number of years or months such as 30, or nothing to keep the months left.</source>
        <translation>escriba un número de años o meses como 30, o nada para mantener los meses que quedan.</translation>
    </message>
    <message>
        <source>the closing costs</source>
        <translation>los gastos de cierre</translation>
    </message>
    <message>
        <source>type an amount such as 3000, or 0 for none.</source>
        <translation>escriba un importe como 3000, o 0 para ninguno.</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>los puntos</translation>
    </message>
    <message>
        <source>type a percentage such as 1, or 0 for none.</source>
        <translation>escriba un porcentaje como 1, o 0 para ninguno.</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>Korvel could not write &apos;%1&apos;: %2</source>
        <translation>Korvel no pudo escribir &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>YearItem</name>
    <message>
        <source>Current Rate and Payment</source>
        <translation>Tipo y cuota actuales</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>Total Interest Payment</source>
        <translation>Total de intereses pagados</translation>
    </message>
    <message>
        <source>Total Principle Payment</source>
        <translation>Total de capital pagado</translation>
    </message>
    <message>
        <source>Total Extra Payment</source>
        <translation>Total de pagos extra</translation>
    </message>
    <message>
        <source>Yearly Details</source>
        <translation>Detalle anual</translation>
    </message>
    <message>
        <source>Your Loan Has Been Paid in Year %1</source>
        <translation>Su préstamo quedó liquidado en el año %1</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
    <message>
        <source>%1 --- Your Loan Will Be Paid Off In %2 (%3)</source>
        <translation>%1 --- Su préstamo quedará liquidado en %2 (%3)</translation>
    </message>
    <message>
        <source>Pay No.</source>
        <translation>N.º pago</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Interest Payment</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Principle Payment</source>
        <translation>Capital pagado</translation>
    </message>
    <message>
        <source>Extra Payment</source>
        <translation>Pago extra</translation>
    </message>
    <message>
        <source>Remain Principle</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Current Interest Rate (%)</source>
        <translation>Tipo de interés actual (%)</translation>
    </message>
    <message>
        <source>Current Monthly Payment</source>
        <translation>Cuota mensual actual</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>Ca&amp;lcular</translation>
    </message>
    <message>
        <source>Total Yearly Payment</source>
        <translation>Total pagado en el año</translation>
    </message>
    <message>
        <source>Entire Loan</source>
        <translation>Todo el préstamo</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <translation>Intereses ahorrados</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>YearItemView</name>
    <message>
        <source>entire loan</source>
        <translation>todo el préstamo</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Balance Chart</source>
        <translation>Gráfico del capital pendiente</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Balance without extra payments</source>
        <translation>Capital pendiente sin pagos extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Pagos extra</translation>
    </message>
    <message>
        <source>There is no schedule to chart.</source>
        <translation>No hay ningún cuadro de amortización que representar.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Pago %1</translation>
    </message>
    <message>
        <source>Balance: %1</source>
        <translation>Capital pendiente: %1</translation>
    </message>
    <message>
        <source>Interest: %1</source>
        <translation>Intereses: %1</translation>
    </message>
    <message>
        <source>Principal: %1</source>
        <translation>Capital: %1</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Pago extra: %1</translation>
    </message>
    <message>
        <source>Principal, extra payments included: %1</source>
        <translation>Capital, pagos extra incluidos: %1</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Pagos extra: %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>frmCompare</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>New rate (%)</source>
        <translation>Nuevo tipo (%)</translation>
    </message>
    <message>
        <source>Amount ($)</source>
        <translation>Importe ($)</translation>
    </message>
    <message>
        <source>At payment</source>
        <translation>En el pago</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Desde el pago</translation>
    </message>
    <message>
        <source>Compare Scenarios</source>
        <translation>Comparar escenarios</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
    <message>
        <source>There is no loan to compare.</source>
        <translation>No hay ningún préstamo que comparar.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Pago %1</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Working loan</source>
        <translation>Préstamo en curso</translation>
    </message>
    <message>
        <source>Scenario %1, amount or rate</source>
        <translation>Escenario %1, importe o tipo</translation>
    </message>
    <message>
        <source>Scenario %1, payment number</source>
        <translation>Escenario %1, número de pago</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Balance Curves</source>
        <translation>Curvas del capital pendiente</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>What the scenario does</source>
        <translation>Qué hace el escenario</translation>
    </message>
    <message>
        <source>Fee ($)</source>
        <translation>Comisión ($)</translation>
    </message>
    <message>
        <source>To payment</source>
        <translation>Hasta el pago</translation>
    </message>
    <message>
        <source>Scenario %1, last payment</source>
        <translation>Escenario %1, último pago</translation>
    </message>
    <message>
        <source>Home value ($)</source>
        <translation>Valor vivienda ($)</translation>
    </message>
    <message>
        <source>Insurance (% a year)</source>
        <translation>Seguro (% al año)</translation>
    </message>
    <message>
        <source>Ends at (% of value)</source>
        <translation>Termina al (% valor)</translation>
    </message>
    <message>
        <source>What each scenario comes to</source>
        <translation>Qué resulta de cada escenario</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Pagados al contado</translation>
    </message>
    <message>
        <source>Added to the loan</source>
        <translation>Sumados al préstamo</translation>
    </message>
    <message>
        <source>New term</source>
        <translation>Nuevo plazo</translation>
    </message>
    <message>
        <source>Costs ($)</source>
        <translation>Gastos ($)</translation>
    </message>
    <message>
        <source>Points (%)</source>
        <translation>Puntos (%)</translation>
    </message>
    <message>
        <source>Scenario %1, new term</source>
        <translation>Escenario %1, nuevo plazo</translation>
    </message>
    <message>
        <source>Scenario %1, unit of the new term</source>
        <translation>Escenario %1, unidad del nuevo plazo</translation>
    </message>
    <message>
        <source>Scenario %1, closing costs</source>
        <translation>Escenario %1, gastos de cierre</translation>
    </message>
    <message>
        <source>Scenario %1, points</source>
        <translation>Escenario %1, puntos</translation>
    </message>
    <message>
        <source>Scenario %1, how the costs are paid</source>
        <translation>Escenario %1, pago de los gastos</translation>
    </message>
</context>
<context>
    <name>frmExtra</name>
    <message>
        <source>Extra Payment Every Month</source>
        <translation>Pago extra cada mes</translation>
    </message>
    <message>
        <source>Extra Payment Every Month ($)</source>
        <translation>Pago extra cada mes ($)</translation>
    </message>
    <message>
        <source>From Payment Number</source>
        <translation>Desde el pago número</translation>
    </message>
    <message>
        <source>To Payment Number</source>
        <translation>Hasta el pago número</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Korvel</source>
        <translation>Korvel</translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation>Aviso &amp;legal</translation>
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
        <translation>Su cuota mensual mínima es %1</translation>
    </message>
    <message>
        <source>%1 Years or<byte value="xd"/>
%2 Months</source>
        <translation>%1 años o<byte value="xd"/>
%2 meses</translation>
    </message>
    <message>
        <source>Time In Loan</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Unpayable Loan !!!</source>
        <translation>¡¡¡Préstamo impagable!!!</translation>
    </message>
    <message>
        <source>Loan Calculator</source>
        <translation>Calculadora de préstamos</translation>
    </message>
    <message>
        <source>Years in Loan</source>
        <translation>Años de plazo</translation>
    </message>
    <message>
        <source>Months in Loan</source>
        <translation>Meses de plazo</translation>
    </message>
    <message>
        <source>Calculate one unknown by giving the interest rate and two other known numbers</source>
        <translation>Calcule una incógnita indicando el tipo de interés y otras dos cifras conocidas</translation>
    </message>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Importe préstamo ($)</translation>
    </message>
    <message>
        <source>Interest Rate (%)</source>
        <translation>Tipo de interés (%)</translation>
    </message>
    <message>
        <source>Years In Loan</source>
        <translation>Años de plazo</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Monthly Payment ($)</source>
        <translation>Cuota mensual ($)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Anniversary Year</source>
        <translation>Vista previa de todo el préstamo por año del préstamo</translation>
    </message>
    <message>
        <source>Preview Entire Loan Based on Calendar Year</source>
        <translation>Vista previa de todo el préstamo por año natural</translation>
    </message>
    <message>
        <source>Preview A Specific Anniversary Year</source>
        <translation>Vista previa de un año del préstamo</translation>
    </message>
    <message>
        <source>Preview A Specific Calendar Year</source>
        <translation>Vista previa de un año natural concreto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print Loan Amortization Table</source>
        <translation>Imprimir cuadro de amortización</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Anniversary Year</source>
        <translation>Imprimir todo el préstamo por año del préstamo</translation>
    </message>
    <message>
        <source>Print Entire Loan Based on Calendar Year</source>
        <translation>Imprimir todo el préstamo por año natural</translation>
    </message>
    <message>
        <source>Print A Specific Aniversary Year</source>
        <translation>Imprimir un año concreto del préstamo</translation>
    </message>
    <message>
        <source>Print A Specific Calendar Year</source>
        <translation>Imprimir un año natural concreto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The report was saved as &apos;%1&apos;.</source>
        <translation>El informe se guardó como &apos;%1&apos;.</translation>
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
        <translation>uso: korvel [--data-dir DIR] [FILE]
  Korvel, el gestor de amortización de préstamos: el programa de escritorio.
  FILE, un archivo de préstamo, se abre como lo abre Archivo &gt; Abrir, una vez
  iniciado el programa; si otro Korvel está usando la carpeta del programa,
  FILE pasa a ese otro, que lo abre.

opciones:
  --data-dir DIR  la carpeta del programa (workfile.dat, sus copias de
                  seguridad, korvel.lst); si no, $KORVEL_DATA_DIR, y si no,
                  ~/.local/share/korvel
  --help          esta ayuda
  --version       el nombre y la versión del programa

Estado de salida: 0 hecho, 1 no se puede usar la carpeta del programa, 2 un
argumento incorrecto, 4 otro Korvel está usando la carpeta del programa.

korvel-cli ejecuta las mismas ventanas sin pantalla, e imprime, exporta y
genera informes.
</translation>
    </message>
    <message>
        <source>--data-dir needs a folder</source>
        <translation>--data-dir necesita una carpeta</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one FILE at most, not also &apos;%1&apos;</source>
        <translation>un FILE como máximo, no también &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel: %1; korvel --help tells the arguments</source>
        <translation>korvel: %1; korvel --help indica los argumentos</translation>
    </message>
    <message>
        <source>korvel: cannot write the output: %1</source>
        <translation>korvel: no se puede escribir la salida: %1</translation>
    </message>
</context>
<context>
    <name>korvel-cli</name>
    <message>
        <source>korvel-cli: cannot read the script &apos;%1&apos;: %2</source>
        <translation>korvel-cli: no se puede leer el guion &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 necesita un valor</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 se ha indicado dos veces</translation>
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
        <translation>uso: korvel-cli calc [--amount A] [--rate R] [--years Y | --months M]
                     [--payment P]
  Resuelve un préstamo a tipo fijo hallando la cifra que falta de las cuatro:
  el importe, el tipo de interés anual en porcentaje, el plazo o la cuota
  mensual. Indique las otras tres.
  El importe, el plazo y la cuota salen de las fórmulas de la calculadora de
  préstamos (con un tipo de 0, las directas: cuota = importe / meses); el tipo
  se halla por el método de Newton, mantenido dentro de un intervalo que
  contiene la respuesta.
  Imprime las cuatro cifras: el dinero al céntimo, el tipo con tres decimales.
  Los números llevan punto decimal y ningún separador de miles, sea cual sea
  la configuración regional.
  Estado de salida: 0 resuelto, 1 las cifras no tienen solución o no se puede
  escribir la salida, 2 un argumento incorrecto.
</translation>
    </message>
    <message>
        <source>give three of --amount, --rate, --years or --months, and --payment; the fourth is solved</source>
        <translation>indique tres de --amount, --rate, --years o --months, y --payment; se resuelve la cuarta</translation>
    </message>
    <message>
        <source>korvel-cli calc: a monthly payment of %1 never pays off the loan: the first month&apos;s interest is %2
</source>
        <translation>korvel-cli calc: una cuota mensual de %1 nunca liquida el préstamo: los intereses del primer mes son %2
</translation>
    </message>
    <message numerus="yes">
        <source>korvel-cli calc: no interest rate makes %1 payments of %2 pay off %3: together they come to less than the amount
</source>
        <translation>
            <numerusform>korvel-cli calc: ningún tipo de interés hace que %1 pago de %2 liquide %3: suma menos que el importe
</numerusform>
            <numerusform>korvel-cli calc: ningún tipo de interés hace que %1 pagos de %2 liquiden %3: juntos suman menos que el importe
</numerusform>
        </translation>
    </message>
    <message>
        <source>korvel-cli calc: these figures have no answer
</source>
        <translation>korvel-cli calc: estas cifras no tienen solución
</translation>
    </message>
    <message>
        <source>korvel-cli calc: the answer is too large for an amount of money
</source>
        <translation>korvel-cli calc: la respuesta es demasiado grande para un importe de dinero
</translation>
    </message>
    <message>
        <source>play a script of what a person does at the windows</source>
        <translation>reproduce un guion de lo que una persona hace en las ventanas</translation>
    </message>
    <message>
        <source>print the schedule of a fixed-rate loan</source>
        <translation>imprime el cuadro de amortización de un préstamo a tipo fijo</translation>
    </message>
    <message>
        <source>write the schedule of the working loan or a loan file as CSV or JSON</source>
        <translation>exporta a CSV/JSON el cuadro del préstamo en curso o de un archivo</translation>
    </message>
    <message>
        <source>print a report of the working loan or a loan file to a PDF or text file</source>
        <translation>crea un informe PDF o texto del préstamo en curso o de un archivo</translation>
    </message>
    <message>
        <source>solve one unknown among amount, rate, term and payment</source>
        <translation>resuelve una incógnita entre importe, tipo, plazo y cuota</translation>
    </message>
    <message>
        <source>compare the working loan or a loan file with extra payments, refinancing, biweekly</source>
        <translation>compara el préstamo con pagos extra, refinanciación, pago quincenal</translation>
    </message>
    <message>
        <source>usage: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

commands:
</source>
        <translation>uso: korvel-cli COMMAND [ARGUMENTS] [--data-dir DIR]

comandos:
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
opciones:
  --data-dir DIR  carpeta del programa (workfile.dat, sus copias, korvel.lst)
  --help          esta ayuda; `korvel-cli help COMMAND` o
                  `korvel-cli COMMAND --help` explica más sobre un comando
  --version       el nombre y la versión del programa
</translation>
    </message>
    <message>
        <source>korvel-cli: --data-dir needs a folder
</source>
        <translation>korvel-cli: --data-dir necesita una carpeta
</translation>
    </message>
    <message>
        <source>korvel-cli: there is no command &apos;%1&apos;; korvel-cli --help lists them
</source>
        <translation>korvel-cli: no existe el comando &apos;%1&apos;; korvel-cli --help los enumera
</translation>
    </message>
    <message>
        <source>korvel-cli %1: cannot read &apos;%2&apos;: %3
</source>
        <translation>korvel-cli %1: no se puede leer &apos;%2&apos;: %3
</translation>
    </message>
    <message>
        <source>korvel-cli %1: &apos;%2&apos; is not a Korvel loan file
</source>
        <translation>korvel-cli %1: &apos;%2&apos; no es un archivo de préstamo de Korvel
</translation>
    </message>
    <message>
        <source>--%1 must be at most 1000000000000, not &apos;%2&apos;</source>
        <translation>--%1 debe ser como máximo 1000000000000, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be at most 500 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 debe ser como máximo 500 (por ciento anual), no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give --years or --months, not both</source>
        <translation>indique --years o --months, no ambos</translation>
    </message>
    <message>
        <source>--years or --months is needed</source>
        <translation>se necesita --years o --months</translation>
    </message>
    <message>
        <source>--%1 must give at most 32767 months, not &apos;%2&apos;</source>
        <translation>--%1 debe dar como máximo 32767 meses, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>LAYOUT is missing: anniversary, calendar, anniversary-year or calendar-year</source>
        <translation>falta LAYOUT: anniversary, calendar, anniversary-year o calendar-year</translation>
    </message>
    <message>
        <source>LAYOUT must be anniversary, calendar, anniversary-year or calendar-year, not &apos;%1&apos;</source>
        <translation>LAYOUT debe ser anniversary, calendar, anniversary-year o calendar-year, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is needed for %1</source>
        <translation>--year es necesario para %1</translation>
    </message>
    <message>
        <source>--year must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--year debe ser un número entero desde 1, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--year is only for anniversary-year and calendar-year, not %1</source>
        <translation>--year es solo para anniversary-year y calendar-year, no para %1</translation>
    </message>
    <message>
        <source>give one of --pdf FILE and --text FILE</source>
        <translation>indique uno de --pdf FILE y --text FILE</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 necesita un archivo</translation>
    </message>
    <message>
        <source>korvel-cli report: cannot write &apos;%1&apos;: %2
</source>
        <translation>korvel-cli report: no se puede escribir &apos;%1&apos;: %2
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
        <translation>uso: korvel-cli run SCRIPT [--data-dir DIR]
  Reproduce un guion de lo que una persona hace en las ventanas e imprime lo
  que estas muestran.
  SCRIPT es un archivo de órdenes, o - para la entrada estándar.
  Estado de salida: 0 se ejecutaron todas las líneas, 1 no se puede escribir la
  salida o no se puede usar la carpeta del programa, 2 un error del guion, 3 un
  diálogo que nadie respondió, 4 otro Korvel está usando la carpeta del
  programa.
</translation>
    </message>
    <message>
        <source>usage: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT is a file of commands, or - for standard input.
</source>
        <translation>uso: korvel-cli run SCRIPT [--data-dir DIR]
  SCRIPT es un archivo de órdenes, o - para la entrada estándar.
</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale.
  Exit status: 0 done, 1 the output cannot be written, 2 a bad argument.
</source>
        <translation>  Los números llevan punto decimal y ningún separador de miles, sea cual sea
  la configuración regional.
  Estado de salida: 0 hecho, 1 no se puede escribir la salida, 2 un argumento
  incorrecto.
</translation>
    </message>
    <message>
        <source>--%1 is needed</source>
        <translation>se necesita --%1</translation>
    </message>
    <message>
        <source>--months must be a whole number, not &apos;%1&apos;</source>
        <translation>--months debe ser un número entero, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must give at least one payment, not &apos;%2&apos;</source>
        <translation>--%1 debe dar al menos un pago, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--start must be a date such as 1997-01-15 or %1, not &apos;%2&apos;</source>
        <translation>--start debe ser una fecha como 1997-01-15 o %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format must be csv, json or text, not &apos;%1&apos;</source>
        <translation>--format debe ser csv, json o text, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>korvel-cli: cannot write the output: %1
</source>
        <translation>korvel-cli: no se puede escribir la salida: %1
</translation>
    </message>
    <message>
        <source>--%1 is only for --format csv</source>
        <translation>--%1 es solo para --format csv</translation>
    </message>
    <message>
        <source>Loan Name: %1
</source>
        <translation>Nombre del préstamo: %1
</translation>
    </message>
    <message>
        <source>Amount of Loan: %1
</source>
        <translation>Importe del préstamo: %1
</translation>
    </message>
    <message>
        <source>Initial Interest Rate: %1 %
</source>
        <translation>Tipo de interés inicial: %1 %
</translation>
    </message>
    <message>
        <source>Term: %1
</source>
        <translation>Plazo: %1
</translation>
    </message>
    <message>
        <source>Loan Starting Date: %1
</source>
        <translation>Fecha de inicio del préstamo: %1
</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Pago extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read, is no loan file or has no payment, or
  the output cannot be written, 2 a bad argument.
</source>
        <translation>  Estado de salida: 0 hecho, 1 no se puede leer el archivo, no es un archivo de
  préstamo o no tiene ningún pago, o no se puede escribir la salida, 2 un
  argumento incorrecto.
</translation>
    </message>
    <message>
        <source>--biweekly is given twice</source>
        <translation>--biweekly se ha indicado dos veces</translation>
    </message>
    <message>
        <source>RATE@PAYMENT, such as 5@61</source>
        <translation>RATE@PAYMENT, como 5@61</translation>
    </message>
    <message>
        <source>AMOUNT@PAYMENT, such as 10000@60</source>
        <translation>AMOUNT@PAYMENT, como 10000@60</translation>
    </message>
    <message>
        <source>--%1 must be %2, not &apos;%3&apos;</source>
        <translation>--%1 debe ser %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the payment as a whole number from 1 to 32767 after @, not &apos;%2&apos;</source>
        <translation>--%1 debe dar el pago como un número entero de 1 a 32767 tras la @, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be an amount from 0.0001 to 100000000000, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un importe de 0.0001 a 100000000000, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>  What each scenario works out:
</source>
        <translation>  Lo que calcula cada escenario:
</translation>
    </message>
    <message>
        <source>--format must be text, csv or json, not &apos;%1&apos;</source>
        <translation>--format debe ser text, csv o json, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--%1 must name a payment of the loan, from 1 to %2, not %3</source>
        <translation>--%1 debe indicar un pago del préstamo, de 1 a %2, no %3</translation>
    </message>
    <message>
        <source>korvel-cli compare: &apos;%1&apos; has no payment to compare</source>
        <translation>korvel-cli compare: &apos;%1&apos; no tiene ningún pago que comparar</translation>
    </message>
    <message>
        <source>  Exit status: 0 done, 1 the file cannot be read or is no loan file, or the output
  cannot be written, 2 a bad argument.
</source>
        <translation>  Estado de salida: 0 hecho, 1 no se puede leer el archivo o no es un archivo
  de préstamo, o no se puede escribir la salida, 2 un argumento incorrecto.
</translation>
    </message>
    <message>
        <source>--format must be csv or json, not &apos;%1&apos;</source>
        <translation>--format debe ser csv o json, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>AMOUNT once, as the extra payment of payment PAYMENT</source>
        <translation>AMOUNT una sola vez, como pago extra del pago PAYMENT</translation>
    </message>
    <message>
        <source>half the monthly payment every 14 days</source>
        <translation>la mitad de la cuota mensual cada 14 días</translation>
    </message>
    <message>
        <source>(the default) the table Compare Scenarios shows, in the locale&apos;s forms</source>
        <translation>(predeterminado) la tabla que muestra Comparar escenarios,
en los formatos de la configuración regional</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s amount and starting date and a &quot;columns&quot;
array of the same records, null for what a column does not have</source>
        <translation>un objeto con el importe y la fecha de inicio del
préstamo y una matriz &quot;columns&quot; con los mismos registros,
null para lo que una columna no tiene</translation>
    </message>
    <message>
        <source>  Numbers take a period for decimals and no grouping, whatever the locale; a payment
  is a whole number from 1 to the loan&apos;s last payment.
</source>
        <translation>  Los números llevan punto decimal y ningún separador de miles, sea cual sea
  la configuración regional; un pago es un número entero de 1 al último pago
  del préstamo.
</translation>
    </message>
    <message>
        <source>(the default) one header row, then one row per payment; RFC 4180
quoting, CR LF. Amounts as the loan file holds them (750, 699.2145),
dates yyyy-mm-dd; a text that a spreadsheet would run as a formula
gets a leading &apos;.</source>
        <translation>(predeterminado) una fila de encabezado y luego una fila
por pago; entrecomillado RFC 4180, CR LF. Los importes,
como los guarda el archivo de préstamo (750, 699.2145);
las fechas, aaaa-mm-dd; un texto que una hoja de cálculo
ejecutaría como fórmula lleva delante un &apos;.</translation>
    </message>
    <message>
        <source>one object with the loan&apos;s values and a &quot;payments&quot; array.</source>
        <translation>un objeto con los valores del préstamo y una matriz
&quot;payments&quot;.</translation>
    </message>
    <message>
        <source>usage: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan] [--decimal-comma]
                         [--data-dir DIR]
  Writes the schedule of the working loan (workfile.dat in the program folder), or of a
  loan file, to standard output. Only reads; takes no lock.
  LOANFILE is a loan file, or - for standard input.
</source>
        <translation>uso: korvel-cli export [LOANFILE] [--format csv|json] [--with-loan]
                       [--decimal-comma] [--data-dir DIR]
  Escribe el cuadro de amortización del préstamo en curso (workfile.dat en la
  carpeta del programa), o de un archivo de préstamo, en la salida estándar.
  Solo lee; no toma ningún bloqueo.
  LOANFILE es un archivo de préstamo, o - para la entrada estándar.
</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>the text rendering of the printed pages</source>
        <translation>la versión en texto de las páginas impresas</translation>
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
        <translation>uso: korvel-cli report LAYOUT [--year N] [LOANFILE] (--pdf FILE | --text FILE)
                       [--data-dir DIR]
  Imprime un informe del préstamo en curso (workfile.dat en la carpeta del
  programa), o de un archivo de préstamo, como lo hace el diálogo de impresión,
  en FILE (que se reemplaza). Solo lee; no toma ningún bloqueo.
  LOANFILE es un archivo de préstamo, o - para la entrada estándar.
  LAYOUT
    anniversary       todo el préstamo por año del préstamo
    calendar          todo el préstamo por año natural
    anniversary-year  un año del préstamo: --year N, contado desde 1
    calendar-year     un año natural: --year N, p. ej. 1998
</translation>
    </message>
    <message>
        <source>  FILE - is standard output.
  A FILE that holds a loan or is one of the program folder&apos;s own files is refused.
  Exit status: 0 done, 1 the file cannot be read, is no loan file or the report cannot be
  written, 2 a bad argument.
</source>
        <translation>  FILE - es la salida estándar.
  Se rechaza un FILE que contenga un préstamo o sea uno de los archivos propios
  de la carpeta del programa.
  Estado de salida: 0 hecho, 1 no se puede leer el archivo, no es un archivo de
  préstamo o no se puede escribir el informe, 2 un argumento incorrecto.
</translation>
    </message>
    <message>
        <source>the amount of the loan: 250000, 1234.56</source>
        <translation>el importe del préstamo: 250000, 1234.56</translation>
    </message>
    <message>
        <source>the annual interest rate in percent: 7.5; 0 gives equal
payments of A / n</source>
        <translation>el tipo de interés anual en porcentaje: 7.5; 0 da cuotas
iguales de A / n</translation>
    </message>
    <message>
        <source>the term in years (2.5 gives 30 payments), or</source>
        <translation>el plazo en años (2.5 da 30 pagos), o</translation>
    </message>
    <message>
        <source>the term in months, a whole number</source>
        <translation>el plazo en meses, un número entero</translation>
    </message>
    <message>
        <source>the starting date: 1997-01-15, or the locale&apos;s short form with a
four-digit year (1/15/1997); payment 1 falls a month later</source>
        <translation>la fecha de inicio: 1997-01-15, o la forma corta de la
configuración regional con el año en cuatro cifras
(15/01/1997); el pago 1 cae un mes después</translation>
    </message>
    <message>
        <source>the loan description</source>
        <translation>la descripción del préstamo</translation>
    </message>
    <message>
        <source>text (the default), csv or json, the forms of korvel-cli export</source>
        <translation>text (predeterminado), csv o json, los formatos de
korvel-cli export</translation>
    </message>
    <message>
        <source>usage: korvel-cli schedule --amount A --rate R (--years Y | --months M) --start DATE
                           [--name TEXT] [--format csv|json|text] [--with-loan]
                           [--decimal-comma]
  Prints the month-by-month schedule of a fixed-rate loan, computed exactly as the
  New Loan Calculation computes it. The program folder is not touched.
</source>
        <translation>uso: korvel-cli schedule --amount A --rate R (--years Y | --months M)
                         --start DATE [--name TEXT] [--format csv|json|text]
                         [--with-loan] [--decimal-comma]
  Imprime el cuadro de amortización mes a mes de un préstamo a tipo fijo,
  calculado exactamente como lo calcula Nuevo cálculo de préstamo. No se toca
  la carpeta del programa.
</translation>
    </message>
    <message>
        <source>with csv: the loan&apos;s values (name, amount, rate, term, term unit,
starting date) as the first six columns of every row</source>
        <translation>con csv: los valores del préstamo (nombre, importe, tipo,
plazo, unidad del plazo, fecha de inicio) como las seis
primeras columnas de cada fila</translation>
    </message>
    <message>
        <source>with csv: fields split by semicolons and numbers with a decimal
comma (1264,136), for a spreadsheet whose locale writes one (de_DE,
fr_FR); without it, commas and a decimal period, for one that writes
a period (en_US). Choose what the spreadsheet reads: the wrong one
gives amounts a thousand times too large, or a single column.</source>
        <translation>con csv: campos separados por punto y coma y números con
coma decimal (1264,136), para una hoja de cálculo cuya
configuración regional la use (de_DE, fr_FR, es_ES); sin
ella, comas y punto decimal, para una que use punto
(en_US). Elija lo que lee la hoja de cálculo: la opción
equivocada da importes mil veces mayores, o una sola
columna.</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 250000 or 1234.56, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un número positivo con punto decimal, como 250000 o 1234.56, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a non-negative number with a period for decimals, such as 7.5 (percent a year), not &apos;%2&apos;</source>
        <translation>--%1 debe ser un número no negativo con punto decimal, como 7.5 (por ciento anual), no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 30 or 2.5, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un número positivo con punto decimal, como 30 o 2.5, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a positive number with a period for decimals, such as 360, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un número positivo con punto decimal, como 360, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>--%1 must give a fee from 0 to 1000 with a period for decimals, such as 2.50, not &apos;%2&apos;</source>
        <translation>--%1 debe dar una comisión de 0 a 1000 con punto decimal, como 2.50, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the last payment as a whole number from 1 to 32767 after -, not &apos;%2&apos;</source>
        <translation>--%1 debe dar el último pago como un número entero de 1 a 32767 tras el -, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give a last payment no earlier than its first, not &apos;%2&apos;</source>
        <translation>--%1 debe dar un último pago no anterior al primero, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>AMOUNT, AMOUNT@PAYMENT or AMOUNT@FROM-TO, such as 200, 200@13 or 200@13-60</source>
        <translation>AMOUNT, AMOUNT@PAYMENT o AMOUNT@FROM-TO, como 200, 200@13 o 200@13-60</translation>
    </message>
    <message>
        <source>AMOUNT more every month from payment FROM (without it, 1) to
payment TO (without it, the end of the loan)</source>
        <translation>AMOUNT más cada mes desde el pago FROM (si no se indica, 1)
hasta el pago TO (si no se indica, el final del préstamo)</translation>
    </message>
    <message>
        <source>AMOUNT more at payment PAYMENT and every twelfth payment after it</source>
        <translation>AMOUNT más en el pago PAYMENT y en cada duodécimo pago
posterior</translation>
    </message>
    <message>
        <source>AMOUNT once at payment PAYMENT, then the payment worked out anew
for the balance left over the months of the term that are left</source>
        <translation>AMOUNT una vez en el pago PAYMENT, luego la cuota calculada de
nuevo para el capital pendiente en los meses que quedan del plazo</translation>
    </message>
    <message>
        <source>one twelfth of each month&apos;s payment more every month, with a fee
of FEE a month (without it, none)</source>
        <translation>un doceavo de la cuota más cada mes, con una comisión de FEE
al mes (si no se indica, ninguna)</translation>
    </message>
    <message>
        <source>the home&apos;s value, for the mortgage insurance every column pays</source>
        <translation>el valor de la vivienda, para el seguro hipotecario que paga cada columna</translation>
    </message>
    <message>
        <source>the insurance a year, in percent of the loan amount, charged monthly
(with --home-value)</source>
        <translation>el seguro al año, en porcentaje del importe del préstamo, cobrado cada mes
(con --home-value)</translation>
    </message>
    <message>
        <source>the share of the home value, in percent, at which the insurance ends
(without it, 78)</source>
        <translation>la parte del valor de la vivienda, en porcentaje, en la que termina el
seguro (sin ella, 78)</translation>
    </message>
    <message>
        <source>--%1 must come with --%2</source>
        <translation>--%1 debe darse con --%2</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 0 to 100, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un porcentaje de 0 a 100, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must be a percentage from 1 to 100, not &apos;%2&apos;</source>
        <translation>--%1 debe ser un porcentaje de 1 a 100, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 takes term=, costs=, points= and rolled after the payment, not &apos;%2&apos;</source>
        <translation>--%1 admite term=, costs=, points= y rolled tras el pago, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 gives %2 twice</source>
        <translation>--%1 indica %2 dos veces</translation>
    </message>
    <message>
        <source>--%1 must give the new term in years or months up to 32767 months, such as term=30y or term=360m, not &apos;%2&apos;</source>
        <translation>--%1 debe dar el nuevo plazo en años o meses, hasta 32767 meses, como term=30y o term=360m, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the closing costs as an amount from 0 to 100000000000, such as costs=3000, not &apos;%2&apos;</source>
        <translation>--%1 debe dar los gastos de cierre como un importe de 0 a 100000000000, como costs=3000, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--%1 must give the points as a percentage from 0 to 100, such as points=1, not &apos;%2&apos;</source>
        <translation>--%1 debe dar los puntos como un porcentaje de 0 a 100, como points=1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the annual rate RATE in percent from payment PAYMENT on, the payment
worked out anew over the new term T (30y for years, 360m for months;
without it, the months of the term that are left), with closing costs
C and points P (percent of the balance), paid in cash or, with rolled,
added to the balance</source>
        <translation>el tipo de interés anual RATE en porcentaje a partir del pago
PAYMENT, con la cuota calculada de nuevo para el nuevo plazo T (30y
para años, 360m para meses; sin él, los meses que quedan del plazo),
con gastos de cierre C y puntos P (porcentaje del capital pendiente),
pagados al contado o, con rolled, sumados al capital pendiente</translation>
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
        <translation>una fila de encabezado y luego una fila por columna, el préstamo
primero: el escenario (clase, importe, tipo, número de pago, número
del último pago, comisión, nuevo plazo, gastos de cierre, puntos,
gastos sumados al préstamo), cuota, cuota recalculada, pagos, fecha y
mes de liquidación, total de intereses, total pagado, liquidado,
intereses y meses ahorrados, gastos de la refinanciación, punto de
equilibrio, seguro pagado, el pago tras el que termina y el coste
total con él;
números y fechas en los formatos de korvel-cli export, un campo vacío
para lo que una columna no tiene</translation>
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
        <translation>uso: korvel-cli compare [LOANFILE] [--extra-monthly AMOUNT[@FROM[-TO]]]
                        [--extra-yearly AMOUNT@PAYMENT] [--lump-sum AMOUNT@PAYMENT]
                        [--recast AMOUNT@PAYMENT]
                        [--refinance RATE@PAYMENT[,term=T][,costs=C][,points=P][,rolled]]
                        [--biweekly] [--biweekly-plan[=FEE]]
                        [--home-value AMOUNT --insurance-rate PERCENT
                        [--insurance-ends-at PERCENT]] [--format text|csv|json]
                        [--data-dir DIR]
  Compara el préstamo en curso (workfile.dat en la carpeta del programa), o un
  archivo de préstamo, con escenarios, como lo hace Comparar escenarios: para
  cada uno, la cuota, el número de pagos, la liquidación, el total de
  intereses, el total pagado, y los intereses y el tiempo ahorrados frente al
  préstamo. Cada opción añade un escenario, en el orden indicado, y puede
  repetirse (--biweekly solo una vez); sin ninguna, solo el préstamo. Con un
  valor de la vivienda y un tipo de seguro, cada columna muestra también el
  seguro hipotecario que paga. Solo lee; no toma ningún bloqueo.
  LOANFILE es un archivo de préstamo, o - para la entrada estándar.
</translation>
    </message>
</context>
</TS>
