<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation of a few texts, to show that the programs load the one of the user's language;
     the texts it leaves out stay in English. -->
<TS version="2.1" language="de_DE">
<context>
    <name>MDIForm1</name>
    <message>
        <source>Amount of Loan ($)</source>
        <translation>Darlehensbetrag ($)</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
</context>
<context>
    <name>korvel-cli</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
</TS>
