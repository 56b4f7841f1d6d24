<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>RunState</name>
    <message>
        <source>%1 records ingelezen.</source>
        <translation>%1 enregistrements lus.</translation>
    </message>
    <message>
        <source>%1 aangiftes ingelezen.</source>
        <translation>%1 déclarations lues.</translation>
    </message>
    <message>
        <source>Bestand reeds ingelezen: %1</source>
        <translation>Fichier déjà lu : %1</translation>
    </message>
    <message>
        <source>Ongeldig invoerbestand: %1</source>
        <translation>Fichier d'entrée non valable : %1</translation>
    </message>
    <message>
        <source>Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1</source>
        <translation>Non lu, car les données de l'expéditeur n'ont pas été confirmées : %1</translation>
    </message>
    <message>
        <source>%1 aangemaakt.</source>
        <translation>%1 créé.</translation>
    </message>
</context>
<context>
    <name>lisvert::TClientVatCheckDialog</name>
    <message>
        <source>Btw-nummers van klanten nakijken bij VIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezig met controleren: %1 van %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (VIES is druk: nieuwe poging %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezig met annuleren...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... en nog %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overzicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewForm</name>
    <message>
        <source>Lisvert - overzicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De controle is mislukt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoeken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btw-nummer of naam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toont de aangevers en klanten waarvan het btw-nummer of de naam deze tekst bevat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afzendergegevens...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De afzendergegevens nakijken en verbeteren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES-controle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-samenvatting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Een samenvatting van de indiening als PDF, voor het dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wordt geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 aangifte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 aangiftes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 klant ingelezen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 klanten ingelezen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 valt weg (omzet &lt; 250,00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vallen weg (omzet &lt; 250,00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>omzet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btw %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedrag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemen: de controle loopt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 van %2 aangiftes, %3 van %4 klanten getoond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 wordt geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 worden geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemen: geen. INTERVAT zou deze indiening niet weigeren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemen: %1. Kies een probleem om de aangifte of klant te tonen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afzendergegevens bewaard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er zijn geen btw-nummers van klanten om na te kijken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES-controle gestopt; %1 van %2 btw-nummers nagekeken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES-controle van %1 btw-nummers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overzicht als CSV bewaren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bewaard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samenvatting als PDF bewaren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-bestand (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-nummer aangever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam aangever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-nummer klant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbeterde periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgenomen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nee, omzet onder 250,00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam volgens VIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niet na te vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samenvatting van de indiening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgeslagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nog niet in deze sessie (controlenummer bij opslaan: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlenummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgesteld op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problemen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aangiftes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vallen weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met een omzet onder 250,00 euro vallen weg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewModel</name>
    <message>
        <source>Klantenlisting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intracommunautaire opgave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 valt weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vallen weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 klant met een omzet onder 250,00 euro valt weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 klanten met een omzet onder 250,00 euro vallen weg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 probleem waarvoor INTERVAT de indiening weigert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problemen waarvoor INTERVAT de indiening weigert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 punt om na te kijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 punten om na te kijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valt weg (&lt; 250,00)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geldig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geen antwoord: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niet na te vragen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer van %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De problemen staan in de lijst onder het overzicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het aantal klanten dat in de aangifte komt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bij een aangifte: de som van de klanten die erin komen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bij een klant: de verbeterde periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Het antwoord van VIES, de btw-dienst van de Europese Unie, over het btw-nummer van de klant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soort / code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opmerking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lisvert::TProblemsModel</name>
    <message>
        <source>Wordt geweigerd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nakijken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hele indiening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aangifte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
