<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>RunState</name>
    <message>
        <source>%1 records ingelezen.</source>
        <translation>%1 records read.</translation>
    </message>
    <message>
        <source>%1 aangiftes ingelezen.</source>
        <translation>%1 declarations read.</translation>
    </message>
    <message>
        <source>Bestand reeds ingelezen: %1</source>
        <translation>File already read: %1</translation>
    </message>
    <message>
        <source>Ongeldig invoerbestand: %1</source>
        <translation>Invalid input file: %1</translation>
    </message>
    <message>
        <source>Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1</source>
        <translation>Not read because the sender data were not confirmed: %1</translation>
    </message>
    <message>
        <source>%1 aangemaakt.</source>
        <translation>%1 created.</translation>
    </message>
</context>
<context>
    <name>lisvert::TClientVatCheckDialog</name>
    <message>
        <source>Btw-nummers van klanten nakijken bij VIES</source>
        <translation>Check clients' VAT numbers with VIES</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bezig met controleren: %1 van %2</source>
        <translation>Checking: %1 of %2</translation>
    </message>
    <message>
        <source>%1 (VIES is druk: nieuwe poging %2)</source>
        <translation>%1 (VIES is busy: retry %2)</translation>
    </message>
    <message>
        <source>Bezig met annuleren...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation>Click to open the overview (%1)</translation>
    </message>
    <message>
        <source>... en nog %1.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</source>
        <translation>&lt;p&gt;INTERVAT will refuse this submission:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Check the problems in the overview, or save anyway.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Overzicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Save anyway</translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewForm</name>
    <message>
        <source>Lisvert - overzicht</source>
        <translation>Lisvert - overview</translation>
    </message>
    <message>
        <source>De controle is mislukt: %1</source>
        <translation>The check failed: %1</translation>
    </message>
    <message>
        <source>Zoeken:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>btw-nummer of naam</source>
        <translation>VAT number or name</translation>
    </message>
    <message>
        <source>Toont de aangevers en klanten waarvan het btw-nummer of de naam deze tekst bevat</source>
        <translation>Shows the declarants and clients whose VAT number or name contains this text</translation>
    </message>
    <message>
        <source>Afzendergegevens...</source>
        <translation>Sender data...</translation>
    </message>
    <message>
        <source>De afzendergegevens nakijken en verbeteren</source>
        <translation>Check and correct the sender data</translation>
    </message>
    <message>
        <source>VIES-controle...</source>
        <translation>VIES check...</translation>
    </message>
    <message>
        <source>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Check the clients' Belgian VAT numbers with VIES, the European Union's VAT service</translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Check the clients' VAT numbers with VIES, the European Union's VAT service</translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation>All declarations and clients as a CSV file for a spreadsheet, in the overview's order</translation>
    </message>
    <message>
        <source>PDF-samenvatting...</source>
        <translation>PDF summary...</translation>
    </message>
    <message>
        <source>Een samenvatting van de indiening als PDF, voor het dossier</source>
        <translation>A summary of the submission as a PDF, for the records</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Will be refused</translation>
    </message>
    <message>
        <source>1 aangifte</source>
        <translation>1 declaration</translation>
    </message>
    <message>
        <source>%1 aangiftes</source>
        <translation>%1 declarations</translation>
    </message>
    <message>
        <source>1 klant ingelezen</source>
        <translation>1 client read</translation>
    </message>
    <message>
        <source>%1 klanten ingelezen</source>
        <translation>%1 clients read</translation>
    </message>
    <message>
        <source>1 valt weg (omzet &lt; 250,00)</source>
        <translation>1 left out (turnover &lt; 250.00)</translation>
    </message>
    <message>
        <source>%1 vallen weg (omzet &lt; 250,00)</source>
        <translation>%1 left out (turnover &lt; 250.00)</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>omzet %1</source>
        <translation>turnover %1</translation>
    </message>
    <message>
        <source>btw %1</source>
        <translation>VAT %1</translation>
    </message>
    <message>
        <source>bedrag %1</source>
        <translation>amount %1</translation>
    </message>
    <message>
        <source>Problemen: de controle loopt...</source>
        <translation>Problems: check in progress...</translation>
    </message>
    <message>
        <source>%1 van %2 aangiftes, %3 van %4 klanten getoond</source>
        <translation>%1 of %2 declarations, %3 of %4 clients shown</translation>
    </message>
    <message>
        <source>1 wordt geweigerd</source>
        <translation>1 causes refusal</translation>
    </message>
    <message>
        <source>%1 worden geweigerd</source>
        <translation>%1 cause refusal</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 to check</translation>
    </message>
    <message>
        <source>Problemen: geen. INTERVAT zou deze indiening niet weigeren.</source>
        <translation>Problems: none. INTERVAT would not refuse this submission.</translation>
    </message>
    <message>
        <source>Problemen: %1. Kies een probleem om de aangifte of klant te tonen.</source>
        <translation>Problems: %1. Choose a problem to show its declaration or client.</translation>
    </message>
    <message>
        <source>Afzendergegevens bewaard.</source>
        <translation>Sender data saved.</translation>
    </message>
    <message>
        <source>Er zijn geen btw-nummers van klanten om na te kijken.</source>
        <translation>There are no client VAT numbers to check.</translation>
    </message>
    <message>
        <source>VIES-controle gestopt; %1 van %2 btw-nummers nagekeken</source>
        <translation>VIES check stopped; %1 of %2 VAT numbers checked</translation>
    </message>
    <message>
        <source>VIES-controle van %1 btw-nummers</source>
        <translation>VIES check of %1 VAT numbers</translation>
    </message>
    <message>
        <source>%1 geldig</source>
        <translation>%1 valid</translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation>%1 not valid</translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation>%1 unanswered</translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation>%1 cannot be checked</translation>
    </message>
    <message>
        <source>Overzicht als CSV bewaren</source>
        <translation>Save overview as CSV</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1 bewaard.</source>
        <translation>%1 saved.</translation>
    </message>
    <message>
        <source>Samenvatting als PDF bewaren</source>
        <translation>Save summary as PDF</translation>
    </message>
    <message>
        <source>PDF-bestand (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Btw-nummer aangever</source>
        <translation>Declarant VAT number</translation>
    </message>
    <message>
        <source>Naam aangever</source>
        <translation>Declarant name</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Btw-nummer klant</source>
        <translation>Client VAT number</translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation>Turnover</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>VAT amount</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Verbeterde periode</source>
        <translation>Corrected period</translation>
    </message>
    <message>
        <source>Opgenomen</source>
        <translation>Included</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nee, omzet onder 250,00</source>
        <translation>no, turnover below 250.00</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>will be refused</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>to check</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
    <message>
        <source>Naam volgens VIES</source>
        <translation>Name according to VIES</translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>not valid</translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>niet na te vragen</source>
        <translation>cannot be checked</translation>
    </message>
    <message>
        <source>Samenvatting van de indiening</source>
        <translation>Submission summary</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Opgeslagen</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>nog niet in deze sessie (controlenummer bij opslaan: %1)</source>
        <translation>not yet in this session (control reference on saving: %1)</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Controlenummer</source>
        <translation>Control reference</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Opgesteld op</source>
        <translation>Prepared on</translation>
    </message>
    <message>
        <source>Problemen</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Aangiftes</source>
        <translation>Declarations</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Vallen weg</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met een omzet onder 250,00 euro vallen weg.</source>
        <translation>Clients, turnover and VAT amount: what goes into the listing. Clients with a turnover below 250.00 euros are left out.</translation>
    </message>
    <message>
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation>... and %1 more (see the overview in Lisvert).</translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewModel</name>
    <message>
        <source>Klantenlisting</source>
        <translation>Client listing</translation>
    </message>
    <message>
        <source>Intracommunautaire opgave</source>
        <translation>Intra-community listing</translation>
    </message>
    <message>
        <source>1 valt weg</source>
        <translation>1 left out</translation>
    </message>
    <message>
        <source>%1 vallen weg</source>
        <translation>%1 left out</translation>
    </message>
    <message>
        <source>1 klant met een omzet onder 250,00 euro valt weg</source>
        <translation>1 client with a turnover below 250.00 euros is left out</translation>
    </message>
    <message>
        <source>%1 klanten met een omzet onder 250,00 euro vallen weg</source>
        <translation>%1 clients with a turnover below 250.00 euros are left out</translation>
    </message>
    <message>
        <source>%1 geweigerd</source>
        <translation>%1 refused</translation>
    </message>
    <message>
        <source>1 probleem waarvoor INTERVAT de indiening weigert</source>
        <translation>1 problem for which INTERVAT refuses the submission</translation>
    </message>
    <message>
        <source>%1 problemen waarvoor INTERVAT de indiening weigert</source>
        <translation>%1 problems for which INTERVAT refuses the submission</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 to check</translation>
    </message>
    <message>
        <source>1 punt om na te kijken</source>
        <translation>1 point to check</translation>
    </message>
    <message>
        <source>%1 punten om na te kijken</source>
        <translation>%1 points to check</translation>
    </message>
    <message>
        <source>valt weg (&lt; 250,00)</source>
        <translation>left out (&lt; 250.00)</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>will be refused</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>to check</translation>
    </message>
    <message>
        <source>%1 geldig</source>
        <translation>%1 valid</translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation>%1 not valid</translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation>%1 unanswered</translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation>%1 cannot be checked</translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>geldig: %1</source>
        <translation>valid: %1</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>not valid</translation>
    </message>
    <message>
        <source>geen antwoord: %1</source>
        <translation>no answer: %1</translation>
    </message>
    <message>
        <source>niet na te vragen: %1</source>
        <translation>cannot be checked: %1</translation>
    </message>
    <message>
        <source>VIES: %1</source>
        <translation>VIES: %1</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.</source>
        <translation>VIES: %1 is a valid VAT number; the member state gives no name.</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer van %2.</source>
        <translation>VIES: %1 is a valid VAT number, belonging to %2.</translation>
    </message>
    <message>
        <source>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</source>
        <translation>VIES: %1 is not a valid VAT number. Check the number with the client.</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</source>
        <translation>Turnover below 250.00 euros: this client is not included in the listing.</translation>
    </message>
    <message>
        <source>De problemen staan in de lijst onder het overzicht.</source>
        <translation>The problems are in the list below the overview.</translation>
    </message>
    <message>
        <source>Het aantal klanten dat in de aangifte komt</source>
        <translation>The number of clients included in the declaration</translation>
    </message>
    <message>
        <source>Bij een aangifte: de som van de klanten die erin komen</source>
        <translation>For a declaration: the total of the clients included in it</translation>
    </message>
    <message>
        <source>Bij een klant: de verbeterde periode</source>
        <translation>For a client: the corrected period</translation>
    </message>
    <message>
        <source>Het antwoord van VIES, de btw-dienst van de Europese Unie, over het btw-nummer van de klant</source>
        <translation>The answer of VIES, the European Union's VAT service, about the client's VAT number</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Soort / code</source>
        <translation>Type / code</translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation>Turnover</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>VAT amount</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Opmerking</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
</context>
<context>
    <name>lisvert::TProblemsModel</name>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Will be refused</translation>
    </message>
    <message>
        <source>Nakijken</source>
        <translation>To check</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Hele indiening</source>
        <translation>Whole submission</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Aangifte</source>
        <translation>Declaration</translation>
    </message>
    <message>
        <source>Klant</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Problem</translation>
    </message>
</context>
</TS>
