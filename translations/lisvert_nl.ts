<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="nl">
<context>
    <name>ClientVatCheck</name>
    <message>
        <source> Probeer het later opnieuw.</source>
        <translation> Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Het btw-nummer ontbreekt.</source>
        <translation>Het btw-nummer ontbreekt.</translation>
    </message>
    <message>
        <source>De landcode van het btw-nummer ontbreekt.</source>
        <translation>De landcode van het btw-nummer ontbreekt.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat waarvan VIES btw-nummers kent (Griekenland is EL, Noord-Ierland XI).</source>
        <translation>De landcode %1 is geen lidstaat waarvan VIES btw-nummers kent (Griekenland is EL, Noord-Ierland XI).</translation>
    </message>
    <message>
        <source>VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de landcode uit 2 tot 12 letters en cijfers.</source>
        <translation>VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de landcode uit 2 tot 12 letters en cijfers.</translation>
    </message>
    <message numerus="yes">
        <source>, ook na %n nieuwe pogingen</source>
        <comment>, ook na %n nieuwe poging</comment>
        <translation>
            <numerusform>, ook na %n nieuwe poging</numerusform>
            <numerusform>, ook na %n nieuwe pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>Niet gevraagd: de btw-dienst van lidstaat %1 was eerder in deze controle niet beschikbaar.</source>
        <translation>Niet gevraagd: de btw-dienst van lidstaat %1 was eerder in deze controle niet beschikbaar.</translation>
    </message>
    <message>
        <source>VIES weigerde de vraag: de landcode of het nummer is niet geldig.</source>
        <translation>VIES weigerde de vraag: de landcode of het nummer is niet geldig.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar.</source>
        <translation>VIES is tijdelijk niet beschikbaar.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 antwoordt niet of is niet beschikbaar.</source>
        <translation>De btw-dienst van lidstaat %1 antwoordt niet of is niet beschikbaar.</translation>
    </message>
    <message>
        <source>VIES kreeg niet op tijd antwoord van de btw-dienst van lidstaat %1.</source>
        <translation>VIES kreeg niet op tijd antwoord van de btw-dienst van lidstaat %1.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 krijgt te veel vragen tegelijk%2.</source>
        <translation>De btw-dienst van lidstaat %1 krijgt te veel vragen tegelijk%2.</translation>
    </message>
    <message>
        <source>VIES krijgt te veel vragen tegelijk%1.</source>
        <translation>VIES krijgt te veel vragen tegelijk%1.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout die dit programma niet kent.</source>
        <translation>VIES antwoordde met een fout die dit programma niet kent.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd.</source>
        <translation>VIES antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden.</source>
        <translation>Er kon geen beveiligde verbinding met VIES gemaakt worden.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden.</source>
        <translation>Het antwoord van VIES kon niet gelezen worden.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar.</source>
        <translation>VIES is niet bereikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers</source>
        <comment>VIES-controle van %n btw-nummer</comment>
        <translation>
            <numerusform>VIES-controle van %n btw-nummer</numerusform>
            <numerusform>VIES-controle van %n btw-nummers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers geannuleerd</source>
        <comment>VIES-controle van %n btw-nummer geannuleerd</comment>
        <translation>
            <numerusform>VIES-controle van %n btw-nummer geannuleerd</numerusform>
            <numerusform>VIES-controle van %n btw-nummers geannuleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES antwoordt niet meer; VIES-controle van %n btw-nummers gestopt</source>
        <comment>VIES antwoordt niet meer; VIES-controle van %n btw-nummer gestopt</comment>
        <translation>
            <numerusform>VIES antwoordt niet meer; VIES-controle van %n btw-nummer gestopt</numerusform>
            <numerusform>VIES antwoordt niet meer; VIES-controle van %n btw-nummers gestopt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geldig</source>
        <comment>%n geldig</comment>
        <translation>
            <numerusform>%n geldig</numerusform>
            <numerusform>%n geldig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet geldig</source>
        <comment>%n niet geldig</comment>
        <translation>
            <numerusform>%n niet geldig</numerusform>
            <numerusform>%n niet geldig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet na te vragen</source>
        <comment>%n niet na te vragen</comment>
        <translation>
            <numerusform>%n niet na te vragen</numerusform>
            <numerusform>%n niet na te vragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gevraagd, geen antwoord</source>
        <comment>%n gevraagd, geen antwoord</comment>
        <translation>
            <numerusform>%n gevraagd, geen antwoord</numerusform>
            <numerusform>%n gevraagd, geen antwoord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet gevraagd</source>
        <comment>%n niet gevraagd</comment>
        <translation>
            <numerusform>%n niet gevraagd</numerusform>
            <numerusform>%n niet gevraagd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A VIES check&apos;s outcome: what was checked, then the counts</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen</source>
        <comment>%n dag</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uur</source>
        <comment>%n uur</comment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minuten</source>
        <comment>%n minuut</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n milliseconden</source>
        <comment>%n milliseconde</comment>
        <translation>
            <numerusform>%n milliseconde</numerusform>
            <numerusform>%n milliseconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nakijken bij VIES duurt met een pauze van %2 tussen twee vragen minstens %3, en langer naarmate VIES trager antwoordt.

Doorgaan?</source>
        <translation>%1 nakijken bij VIES duurt met een pauze van %2 tussen twee vragen minstens %3, en langer naarmate VIES trager antwoordt.

Doorgaan?</translation>
    </message>
    <message numerus="yes">
        <source>%n btw-nummers</source>
        <comment>%n btw-nummer</comment>
        <translation>
            <numerusform>%n btw-nummer</numerusform>
            <numerusform>%n btw-nummers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconden</source>
        <comment>%n seconde</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 given twice</source>
        <translation>%1 twee keer opgegeven</translation>
    </message>
    <message>
        <source>%1 needs a language: nl, fr or en</source>
        <translation>%1 vereist een taal: nl, fr of en</translation>
    </message>
    <message>
        <source>unknown language %1: nl, fr or en</source>
        <translation>onbekende taal %1: nl, fr of en</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 vereist een bestandsnaam</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2</source>
        <translation>%1 kan niet samen met %2 gebruikt worden</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 vereist %2</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>geen invoerbestanden</translation>
    </message>
    <message>
        <source>Waarschuwing: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Afzendergegevens onvolledig in &quot;%1&quot;: %2</source>
        <translation>Afzendergegevens onvolledig in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--window is not a run without the window</source>
        <translation>--window hoort niet bij een uitvoering zonder venster</translation>
    </message>
    <message>
        <source>Usage: lisvert [--lang LANG] [--settings FILE] [--save TARGET [--strict]] FILE...
       lisvert --check [--lang LANG] [--settings FILE] FILE...
       lisvert --window [--lang LANG] [--settings FILE] [FILE...]
Reads the listing files in the order given and, with --save, writes the INTERVAT
submission to the container TARGET, as the window&apos;s Open and Save would.
  --settings FILE  the settings file (default: lisvert/lisvert.INI in $XDG_CONFIG_HOME
                   or ~/.config for an installed program, lisvert.INI beside the
                   executable for a build tree)
  --save TARGET    the container to write, for example LST0007.LK; what INTERVAT
                   would refuse is printed to standard error, each line starting
                   with &quot;Waarschuwing: &quot;, and the save goes on
  --strict         with --save: stops before writing anything when INTERVAT would
                   refuse the submission
  --check          prints every problem of what was read on standard output, one a
                   line, what INTERVAT would refuse (&quot;Wordt geweigerd: &quot;) before what
                   is worth a look (&quot;Nakijken: &quot;); writes nothing
  --window         starts the window and reads the files there, as its Open would
  --lang LANG      the language of the messages and the window: nl (Dutch), fr
                   (French) or en (English); without it the settings file&apos;s
                   Language key, else the system&apos;s language (French and English
                   give fr and en, every other one nl)
  --help           shows this text
  --version        shows the program&apos;s version
Without files, and without --check, --save, --help or --version, Lisvert starts its
window.
Exit status without --window: 0 when a container was written (without --save: when a
declaration was read; with --check: and nothing would be refused), 1 when no
declaration was read, 2 for a usage error or an error that ended the run, 3 when
INTERVAT would refuse the submission (--check, or --save with --strict), 4 when a
file named was not read (refused, not to be opened, or the sender data incomplete):
then nothing is written and --check prints no problems.
</source>
        <translation>Gebruik: lisvert [--lang TAAL] [--settings BESTAND] [--save DOEL [--strict]]
                 BESTAND...
         lisvert --check [--lang TAAL] [--settings BESTAND] BESTAND...
         lisvert --window [--lang TAAL] [--settings BESTAND] [BESTAND...]
Leest de listingbestanden in de gegeven volgorde in en schrijft met --save de
indiening voor INTERVAT naar de container DOEL, zoals Openen en Opslaan in het
venster dat zouden doen.
  --settings BESTAND  het instellingenbestand (standaard: lisvert/lisvert.INI
                      in $XDG_CONFIG_HOME of ~/.config voor een geïnstalleerd
                      programma, lisvert.INI naast het programma in een
                      buildmap)
  --save DOEL         de container die geschreven wordt, bijvoorbeeld
                      LST0007.LK; wat INTERVAT zou weigeren, komt op de
                      standaardfoutuitvoer, elke regel beginnend met
                      &quot;Waarschuwing: &quot;, en het opslaan gaat door
  --strict            met --save: stopt voor er iets geschreven wordt als
                      INTERVAT de indiening zou weigeren
  --check             schrijft elk probleem van wat ingelezen is op de
                      standaarduitvoer, één per regel, wat INTERVAT zou
                      weigeren (&quot;Wordt geweigerd: &quot;) vóór wat het nakijken
                      waard is (&quot;Nakijken: &quot;); slaat niets op
  --window            opent het venster en leest de bestanden daar in, zoals
                      Openen in het venster dat zou doen
  --lang TAAL         de taal van de meldingen en het venster: nl (Nederlands),
                      fr (Frans) of en (Engels); zonder deze optie de sleutel
                      Language in het instellingenbestand, anders de taal van
                      het systeem (Frans geeft fr, Engels geeft en, elke andere
                      taal nl)
  --help              toont deze tekst
  --version           toont de versie van het programma
Zonder bestanden, en zonder --check, --save, --help of --version, opent Lisvert zijn
venster.
Afsluitstatus zonder --window: 0 als een container geschreven is (zonder
--save: als een aangifte ingelezen is; met --check: en niets geweigerd zou
worden), 1 als geen aangifte ingelezen is, 2 bij een gebruiksfout of een fout
die de uitvoering beëindigde, 3 als INTERVAT de indiening zou weigeren
(--check, of --save met --strict), 4 als een genoemd bestand niet ingelezen is
(geweigerd, niet te openen, of de afzendergegevens onvolledig): dan wordt niets
geschreven en toont --check geen problemen.
</translation>
    </message>
    <message>
        <source>Er is geen instellingenbestand; gezocht werd &quot;%1&quot;. Lisvert maakt het aan wanneer de afzendergegevens in het venster bevestigd worden (start lisvert zonder bestanden en kies Openen), of schrijf het zelf zoals %4, met onder [%2] de sleutels %3.</source>
        <translation>Er is geen instellingenbestand; gezocht werd &quot;%1&quot;. Lisvert maakt het aan wanneer de afzendergegevens in het venster bevestigd worden (start lisvert zonder bestanden en kies Openen), of schrijf het zelf zoals %4, met onder [%2] de sleutels %3.</translation>
    </message>
</context>
<context>
    <name>DeclModel</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>String list does not allow duplicates</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Gestopt.</source>
        <translation>Gestopt.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet geopend worden. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet geopend worden. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet aangemaakt worden. %2</source>
        <translation>Het bestand &quot;%1&quot; kan niet aangemaakt worden. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet volledig gelezen worden: %2 van %3 bytes gelezen.</source>
        <translation>Het bestand &quot;%1&quot; kan niet volledig gelezen worden: %2 van %3 bytes gelezen.</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 gevonden; verwacht: %4</source>
        <translation>%1, %2: %3 gevonden; verwacht: %4</translation>
    </message>
    <message>
        <source>kolom %1 (%2)</source>
        <translation>kolom %1 (%2)</translation>
    </message>
    <message>
        <source>kolommen %1-%2 (%3)</source>
        <translation>kolommen %1-%2 (%3)</translation>
    </message>
    <message>
        <source>omzet</source>
        <translation>omzet</translation>
    </message>
    <message>
        <source>btw-bedrag</source>
        <translation>btw-bedrag</translation>
    </message>
    <message>
        <source>bedrag</source>
        <translation>bedrag</translation>
    </message>
    <message>
        <source>omzet van de aangever</source>
        <translation>omzet van de aangever</translation>
    </message>
    <message>
        <source>een bedrag in cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of J tot R)</source>
        <translation>een bedrag in cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of J tot R)</translation>
    </message>
    <message>
        <source>een bedrag van hoogstens 922337203685477 cent</source>
        <translation>een bedrag van hoogstens 922337203685477 cent</translation>
    </message>
    <message>
        <source>landbouwer</source>
        <translation>landbouwer</translation>
    </message>
    <message>
        <source>een geheel getal</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <source>het bestand is UTF-8; verwacht wordt Windows-1252</source>
        <translation>het bestand is UTF-8; verwacht wordt Windows-1252</translation>
    </message>
    <message>
        <source>het bestand is leeg</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>het afzenderrecord telt geen aangiftes: kolommen 101-110 (klantenlisting) en 119-124 (intracommunautaire opgave) geven geen getal groter dan 0</source>
        <translation>het afzenderrecord telt geen aangiftes: kolommen 101-110 (klantenlisting) en 119-124 (intracommunautaire opgave) geven geen getal groter dan 0</translation>
    </message>
    <message>
        <source>het eerste aangeverrecord heeft geen &quot;E&quot; in kolom 121 (klantenlisting) of 124 (intracommunautaire opgave)</source>
        <translation>het eerste aangeverrecord heeft geen &quot;E&quot; in kolom 121 (klantenlisting) of 124 (intracommunautaire opgave)</translation>
    </message>
    <message>
        <source>recordcode</source>
        <translation>recordcode</translation>
    </message>
    <message>
        <source>555555 (afzender) of 000000 (aangever)</source>
        <translation>555555 (afzender) of 000000 (aangever)</translation>
    </message>
    <message>
        <source>een klantenlisting, terwijl de geopende bestanden een intracommunautaire opgave zijn</source>
        <translation>een klantenlisting, terwijl de geopende bestanden een intracommunautaire opgave zijn</translation>
    </message>
    <message>
        <source>een intracommunautaire opgave, terwijl de geopende bestanden een klantenlisting zijn</source>
        <translation>een intracommunautaire opgave, terwijl de geopende bestanden een klantenlisting zijn</translation>
    </message>
    <message>
        <source>geen klantenlisting, terwijl de geopende bestanden klantenlistings zijn</source>
        <translation>geen klantenlisting, terwijl de geopende bestanden klantenlistings zijn</translation>
    </message>
    <message>
        <source>geen intracommunautaire opgave, terwijl de geopende bestanden intracommunautaire opgaven zijn</source>
        <translation>geen intracommunautaire opgave, terwijl de geopende bestanden intracommunautaire opgaven zijn</translation>
    </message>
    <message>
        <source>documentelement</source>
        <translation>documentelement</translation>
    </message>
    <message>
        <source>ClientListingConsignment, IntraConsignment, VatList of VatIntra</source>
        <translation>ClientListingConsignment, IntraConsignment, VatList of VatIntra</translation>
    </message>
    <message>
        <source>het bestand bevat geen aangifte: geen element %1</source>
        <translation>het bestand bevat geen aangifte: geen element %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 ontbreekt</source>
        <translation>%1, %2: %3 ontbreekt</translation>
    </message>
    <message>
        <source>%1, %2: bevat geen elementen</source>
        <translation>%1, %2: bevat geen elementen</translation>
    </message>
    <message>
        <source>een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56</source>
        <translation>een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56</translation>
    </message>
    <message>
        <source>een bedrag tussen -9223372036854.77 en 9223372036854.77</source>
        <translation>een bedrag tussen -9223372036854.77 en 9223372036854.77</translation>
    </message>
    <message>
        <source>een jaar van vier cijfers, bijvoorbeeld 2025</source>
        <translation>een jaar van vier cijfers, bijvoorbeeld 2025</translation>
    </message>
    <message>
        <source>een maand van 1 tot 12</source>
        <translation>een maand van 1 tot 12</translation>
    </message>
    <message>
        <source>een kwartaal van 1 tot 4</source>
        <translation>een kwartaal van 1 tot 4</translation>
    </message>
    <message>
        <source>een periode als 032025 (maand), 312025 of 12025 (kwartaal), 002025 of 02025 (jaar)</source>
        <translation>een periode als 032025 (maand), 312025 of 12025 (kwartaal), 002025 of 02025 (jaar)</translation>
    </message>
    <message>
        <source>het bestand veranderde terwijl het gelezen werd</source>
        <translation>het bestand veranderde terwijl het gelezen werd</translation>
    </message>
    <message>
        <source>%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8</source>
        <translation>%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen geldige UTF-8</source>
        <translation>%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen geldige UTF-8</translation>
    </message>
    <message>
        <source>%1: een NUL-teken, dat XML niet toelaat</source>
        <translation>%1: een NUL-teken, dat XML niet toelaat</translation>
    </message>
    <message>
        <source>%1: geen goedgevormde XML (%2)</source>
        <translation>%1: geen goedgevormde XML (%2)</translation>
    </message>
    <message>
        <source>%1: een tweede documentelement (%2)</source>
        <translation>%1: een tweede documentelement (%2)</translation>
    </message>
    <message>
        <source>%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt</source>
        <translation>%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt</translation>
    </message>
    <message>
        <source>%1: tekst buiten het documentelement</source>
        <translation>%1: tekst buiten het documentelement</translation>
    </message>
    <message>
        <source>het bestand bevat geen documentelement</source>
        <translation>het bestand bevat geen documentelement</translation>
    </message>
    <message>
        <source>het eindrecord 999999 ontbreekt: het bestand houdt op binnen de klanten van de aangever (%1)</source>
        <translation>het eindrecord 999999 ontbreekt: het bestand houdt op binnen de klanten van de aangever (%1)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>het venster heeft een beeldscherm nodig, en er is er geen. lisvert --help toont hoe Lisvert zonder venster werkt.</source>
        <translation>het venster heeft een beeldscherm nodig, en er is er geen. lisvert --help toont hoe Lisvert zonder venster werkt.</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>het begint niet met 0 of 1</source>
        <translation>het begint niet met 0 of 1</translation>
    </message>
    <message>
        <source>de controlecijfers kloppen niet</source>
        <translation>de controlecijfers kloppen niet</translation>
    </message>
    <message>
        <source>De indiening bevat %1 aangiftes; INTERVAT aanvaardt er hoogstens 999 per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>De indiening bevat %1 aangiftes; INTERVAT aanvaardt er hoogstens 999 per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</translation>
    </message>
    <message>
        <source>%1 telt %2 tekens; INTERVAT aanvaardt er hoogstens %3. Kort het in.</source>
        <translation>%1 telt %2 tekens; INTERVAT aanvaardt er hoogstens %3. Kort het in.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, bestaat niet uit tien cijfers. Verbeter het in %3.</source>
        <translation>Het btw-nummer %1, %2, bestaat niet uit tien cijfers. Verbeter het in %3.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, is geen geldig Belgisch btw-nummer: %3. Verbeter het in %4.</source>
        <translation>Het btw-nummer %1, %2, is geen geldig Belgisch btw-nummer: %3. Verbeter het in %4.</translation>
    </message>
    <message>
        <source>van de afzender</source>
        <translation>van de afzender</translation>
    </message>
    <message>
        <source>de afzendergegevens</source>
        <translation>de afzendergegevens</translation>
    </message>
    <message>
        <source>De referentie van de indiening, %1, is langer dan 14 tekens. Het btw-nummer van de afzender moet tien cijfers tellen en het controlenummer mag niet negatief zijn.</source>
        <translation>De referentie van de indiening, %1, is langer dan 14 tekens. Het btw-nummer van de afzender moet tien cijfers tellen en het controlenummer mag niet negatief zijn.</translation>
    </message>
    <message>
        <source>De naam van de afzender</source>
        <translation>De naam van de afzender</translation>
    </message>
    <message>
        <source>De straat van de afzender</source>
        <translation>De straat van de afzender</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender ontbreekt. Vul het in bij de afzendergegevens.</source>
        <translation>Het e-mailadres van de afzender ontbreekt. Vul het in bij de afzendergegevens.</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender, %1, heeft niet de vorm naam@bedrijf.be (alleen letters, cijfers, punten, streepjes en liggende streepjes). Verbeter het in de afzendergegevens.</source>
        <translation>Het e-mailadres van de afzender, %1, heeft niet de vorm naam@bedrijf.be (alleen letters, cijfers, punten, streepjes en liggende streepjes). Verbeter het in de afzendergegevens.</translation>
    </message>
    <message>
        <source>Het telefoonnummer van de afzender, %1, wordt als %2 geschreven; INTERVAT aanvaardt alleen cijfers, spaties en streepjes (hoogstens 20), met vooraan eventueel een +. Verbeter het in de afzendergegevens.</source>
        <translation>Het telefoonnummer van de afzender, %1, wordt als %2 geschreven; INTERVAT aanvaardt alleen cijfers, spaties en streepjes (hoogstens 20), met vooraan eventueel een +. Verbeter het in de afzendergegevens.</translation>
    </message>
    <message>
        <source>Het jaar %1, %2, moet uit vier cijfers bestaan.</source>
        <translation>Het jaar %1, %2, moet uit vier cijfers bestaan.</translation>
    </message>
    <message>
        <source>De maand %1, %2, moet tussen 01 en 12 liggen.</source>
        <translation>De maand %1, %2, moet tussen 01 en 12 liggen.</translation>
    </message>
    <message>
        <source>Het kwartaal %1, %2, moet tussen 1 en 4 liggen.</source>
        <translation>Het kwartaal %1, %2, moet tussen 1 en 4 liggen.</translation>
    </message>
    <message>
        <source>van de aangever</source>
        <translation>van de aangever</translation>
    </message>
    <message>
        <source>het invoerbestand</source>
        <translation>het invoerbestand</translation>
    </message>
    <message>
        <source>De afzender heeft hetzelfde btw-nummer als de aangever. Als u niet als gevolmachtigde indient, kan INTERVAT de aangifte weigeren; controleer de afzendergegevens.</source>
        <translation>De afzender heeft hetzelfde btw-nummer als de aangever. Als u niet als gevolmachtigde indient, kan INTERVAT de aangifte weigeren; controleer de afzendergegevens.</translation>
    </message>
    <message>
        <source>De naam van de aangever</source>
        <translation>De naam van de aangever</translation>
    </message>
    <message>
        <source>De straat van de aangever</source>
        <translation>De straat van de aangever</translation>
    </message>
    <message>
        <source>Het jaar van de klantenlisting, %1, moet uit vier cijfers bestaan. Verbeter het in het invoerbestand.</source>
        <translation>Het jaar van de klantenlisting, %1, moet uit vier cijfers bestaan. Verbeter het in het invoerbestand.</translation>
    </message>
    <message>
        <source>De omzet van de aangever</source>
        <translation>De omzet van de aangever</translation>
    </message>
    <message>
        <source>van de opgave</source>
        <translation>van de opgave</translation>
    </message>
    <message>
        <source>Deze intracommunautaire opgave heeft geen klanten; INTERVAT aanvaardt geen lege opgave. Laat het invoerbestand van deze aangever weg.</source>
        <translation>Deze intracommunautaire opgave heeft geen klanten; INTERVAT aanvaardt geen lege opgave. Laat het invoerbestand van deze aangever weg.</translation>
    </message>
    <message>
        <source>Een klant van een klantenlisting moet een Belgisch btw-nummer hebben, maar dit nummer is uitgereikt door %1. Verbeter het in het invoerbestand.</source>
        <translation>Een klant van een klantenlisting moet een Belgisch btw-nummer hebben, maar dit nummer is uitgereikt door %1. Verbeter het in het invoerbestand.</translation>
    </message>
    <message>
        <source>van de klant</source>
        <translation>van de klant</translation>
    </message>
    <message>
        <source>De omzet</source>
        <translation>De omzet</translation>
    </message>
    <message>
        <source>Het btw-bedrag</source>
        <translation>Het btw-bedrag</translation>
    </message>
    <message>
        <source>Het gepubliceerde schema kent de landcode %1 niet; INTERVAT aanvaardt ze sinds 2024. Controleer na het opladen of de opgave aanvaard is.</source>
        <translation>Het gepubliceerde schema kent de landcode %1 niet; INTERVAT aanvaardt ze sinds 2024. Controleer na het opladen of de opgave aanvaard is.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat die INTERVAT kent (zoals NL, DE, FR; Griekenland is EL, en BE kan niet). Verbeter ze in het invoerbestand.</source>
        <translation>De landcode %1 is geen lidstaat die INTERVAT kent (zoals NL, DE, FR; Griekenland is EL, en BE kan niet). Verbeter ze in het invoerbestand.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant ontbreekt. Vul het in in het invoerbestand.</source>
        <translation>Het btw-nummer van de klant ontbreekt. Vul het in in het invoerbestand.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, is langer dan 12 tekens. Verbeter het in het invoerbestand.</source>
        <translation>Het btw-nummer van de klant, %1, is langer dan 12 tekens. Verbeter het in het invoerbestand.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, begint met de landcode %2; INTERVAT wil het nummer zonder landcode. Laat %2 weg in het invoerbestand.</source>
        <translation>Het btw-nummer van de klant, %1, begint met de landcode %2; INTERVAT wil het nummer zonder landcode. Laat %2 weg in het invoerbestand.</translation>
    </message>
    <message>
        <source>De code van de handeling, %1, moet L (levering), S (dienst) of T (driehoeksverkeer) zijn. Verbeter ze in het invoerbestand.</source>
        <translation>De code van de handeling, %1, moet L (levering), S (dienst) of T (driehoeksverkeer) zijn. Verbeter ze in het invoerbestand.</translation>
    </message>
    <message>
        <source>Het bedrag</source>
        <translation>Het bedrag</translation>
    </message>
    <message>
        <source>van de verbeterde periode</source>
        <translation>van de verbeterde periode</translation>
    </message>
    <message>
        <source>Deze klant staat twee keer in de aangifte, onder %1 en %2, die alleen in spaties of hoofdletters verschillen. Voeg ze samen in het invoerbestand.</source>
        <translation>Deze klant staat twee keer in de aangifte, onder %1 en %2, die alleen in spaties of hoofdletters verschillen. Voeg ze samen in het invoerbestand.</translation>
    </message>
    <message>
        <source>Het bestand is %1 MB groot; INTERVAT aanvaardt hoogstens 20 MB per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>Het bestand is %1 MB groot; INTERVAT aanvaardt hoogstens 20 MB per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</translation>
    </message>
    <message>
        <source>kwartaal %1/%2</source>
        <translation>kwartaal %1/%2</translation>
    </message>
    <message>
        <source>maand %1/%2</source>
        <translation>maand %1/%2</translation>
    </message>
    <message>
        <source>Wordt geweigerd: %1</source>
        <translation>Wordt geweigerd: %1</translation>
    </message>
    <message>
        <source>Nakijken: %1</source>
        <translation>Nakijken: %1</translation>
    </message>
    <message>
        <source>aangever BE%1, periode %2</source>
        <translation>aangever BE%1, periode %2</translation>
    </message>
    <message>
        <source>, klant %1</source>
        <translation>, klant %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>afzender: %1</source>
        <translation>afzender: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n klanten met een omzet onder 250,00 euro (samen %1 euro) worden niet in de listing opgenomen.</source>
        <comment>%n klant met een omzet onder 250,00 euro (samen %1 euro) wordt niet in de listing opgenomen.</comment>
        <translation>
            <numerusform>%n klant met een omzet onder 250,00 euro (samen %1 euro) wordt niet in de listing opgenomen.</numerusform>
            <numerusform>%n klanten met een omzet onder 250,00 euro (samen %1 euro) worden niet in de listing opgenomen.</numerusform>
        </translation>
    </message>
    <message>
        <source>als</source>
        <translation>als</translation>
    </message>
    <message>
        <source>%1 bevat tekens die INTERVAT niet kent; ze worden geschreven als: %2.</source>
        <translation>%1 bevat tekens die INTERVAT niet kent; ze worden geschreven als: %2.</translation>
    </message>
    <message>
        <source>Deze aangifte komt uit %1 bestanden: %2; de bedragen zijn opgeteld. Kijk na of geen bestand dezelfde verrichtingen nog eens bevat.</source>
        <translation>Deze aangifte komt uit %1 bestanden: %2; de bedragen zijn opgeteld. Kijk na of geen bestand dezelfde verrichtingen nog eens bevat.</translation>
    </message>
    <message>
        <source>Het bestand %1 vermeldt %2=%3, maar ingelezen is %4. Kijk na of het bestand volledig en zonder fouten gemaakt is.</source>
        <translation>Het bestand %1 vermeldt %2=%3, maar ingelezen is %4. Kijk na of het bestand volledig en zonder fouten gemaakt is.</translation>
    </message>
    <message>
        <source>De postcode en plaats van de afzender</source>
        <translation>De postcode en plaats van de afzender</translation>
    </message>
    <message>
        <source>De postcode en plaats van de aangever</source>
        <translation>De postcode en plaats van de aangever</translation>
    </message>
    <message>
        <source>%1 (%2 euro) ligt buiten wat INTERVAT aanvaardt: hoogstens %3 euro, positief of negatief. Verbeter het bedrag in het invoerbestand.</source>
        <translation>%1 (%2 euro) ligt buiten wat INTERVAT aanvaardt: hoogstens %3 euro, positief of negatief. Verbeter het bedrag in het invoerbestand.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Bedrag buiten bereik: de som van de bedragen is te groot.</source>
        <translation>Bedrag buiten bereik: de som van de bedragen is te groot.</translation>
    </message>
</context>
<context>
    <name>RunState</name>
    <message>
        <source>%1 aangiftes ingelezen.</source>
        <translation>%1 aangiftes ingelezen.</translation>
    </message>
    <message>
        <source>Bestand reeds ingelezen: %1</source>
        <translation>Bestand reeds ingelezen: %1</translation>
    </message>
    <message>
        <source>Ongeldig invoerbestand: %1</source>
        <translation>Ongeldig invoerbestand: %1</translation>
    </message>
    <message>
        <source>Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1</source>
        <translation>Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1</translation>
    </message>
    <message>
        <source>%1 aangemaakt.</source>
        <translation>%1 aangemaakt.</translation>
    </message>
    <message>
        <source>Save INTERVAT File</source>
        <translation>INTERVAT-bestand opslaan</translation>
    </message>
    <message>
        <source>met dezelfde inhoud als %1</source>
        <translation>met dezelfde inhoud als %1</translation>
    </message>
    <message numerus="yes">
        <source>%n records ingelezen.</source>
        <comment>%n record ingelezen.</comment>
        <translation>
            <numerusform>%n record ingelezen.</numerusform>
            <numerusform>%n records ingelezen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>LK File (*.lk)</source>
        <translation>LK-bestand (*.lk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>IC File (*.ic)</source>
        <translation>IC-bestand (*.ic)</translation>
    </message>
</context>
<context>
    <name>SoapClient</name>
    <message>
        <source>Er kan geen HTTP-verbinding gestart worden.</source>
        <translation>Er kan geen HTTP-verbinding gestart worden.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 is groter dan %2 bytes.</source>
        <translation>Het antwoord van %1 is groter dan %2 bytes.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is afgebroken.</source>
        <translation>De vraag aan %1 is afgebroken.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is mislukt. %2</source>
        <translation>De vraag aan %1 is mislukt. %2</translation>
    </message>
    <message>
        <source>%1 (op positie %2)</source>
        <translation>%1 (op positie %2)</translation>
    </message>
    <message>
        <source>HTTP-status %1</source>
        <translation>HTTP-status %1</translation>
    </message>
    <message>
        <source> (doorverwezen naar %1; doorverwijzingen worden niet gevolgd)</source>
        <translation> (doorverwezen naar %1; doorverwijzingen worden niet gevolgd)</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 is geen WSDL-document.</source>
        <translation>De dienstbeschrijving %1 is geen WSDL-document.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 geeft geen SOAP-adres voor poort %2 van dienst %3.</source>
        <translation>De dienstbeschrijving %1 geeft geen SOAP-adres voor poort %2 van dienst %3.</translation>
    </message>
    <message>
        <source>SOAP-fout %1</source>
        <translation>SOAP-fout %1</translation>
    </message>
    <message>
        <source>Geen antwoord binnen %1 milliseconden.</source>
        <translation>Geen antwoord binnen %1 milliseconden.</translation>
    </message>
    <message>
        <source>Voor de dienst is geen adres ingesteld.</source>
        <translation>Voor de dienst is geen adres ingesteld.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 kan niet gelezen worden: %2.</source>
        <translation>De dienstbeschrijving %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>De dienst op %1 antwoordde met %2.</source>
        <translation>De dienst op %1 antwoordde met %2.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 kan niet gelezen worden: %2.</source>
        <translation>Het antwoord van %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>het is leeg</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <source>het is geen SOAP 1.1-envelop</source>
        <translation>het is geen SOAP 1.1-envelop</translation>
    </message>
    <message>
        <source>de body is leeg</source>
        <translation>de body is leeg</translation>
    </message>
</context>
<context>
    <name>VatCPort</name>
    <message>
        <source>Het antwoordbericht %1 kan niet gelezen worden: %2.</source>
        <translation>Het antwoordbericht %1 kan niet gelezen worden: %2.</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; mag niet nil zijn</source>
        <translation>element &quot;%1&quot; mag niet nil zijn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen waarde van element &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is geen waarde van element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; ontbreekt</source>
        <translation>element &quot;%1&quot; ontbreekt</translation>
    </message>
    <message>
        <source>het antwoord bevat &quot;%1&quot; in de plaats</source>
        <translation>het antwoord bevat &quot;%1&quot; in de plaats</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Adres: %1</translation>
    </message>
</context>
<context>
    <name>VatNumber</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>lisvert::TClientVatCheckDialog</name>
    <message>
        <source>Btw-nummers van klanten nakijken bij VIES</source>
        <translation>Btw-nummers van klanten nakijken bij VIES</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Bezig met controleren: %1 van %2</source>
        <translation>Bezig met controleren: %1 van %2</translation>
    </message>
    <message>
        <source>%1 (VIES is druk: nieuwe poging %2)</source>
        <translation>%1 (VIES is druk: nieuwe poging %2)</translation>
    </message>
    <message>
        <source>Bezig met annuleren...</source>
        <translation>Bezig met annuleren...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation>Klik om het overzicht te openen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>... en nog %1.</source>
        <translation>
            <numerusform>... en nog %1.</numerusform>
            <numerusform>... en nog %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</source>
        <translation>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Overzicht</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Toch opslaan</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Verlaten</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Open VAT file</source>
        <translation>Btw-bestand openen</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>TXT-bestand (*.txt)</translation>
    </message>
    <message>
        <source>SDF File (*.sdf)</source>
        <translation>SDF-bestand (*.sdf)</translation>
    </message>
    <message>
        <source>XML File (*.xml)</source>
        <translation>XML-bestand (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Listings (*.txt *.sdf *.xml)</source>
        <translation>Listings (*.txt *.sdf *.xml)</translation>
    </message>
    <message>
        <source>%1 bestaat al.
Wilt u het vervangen?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewForm</name>
    <message>
        <source>Lisvert - overzicht</source>
        <translation>Lisvert - overzicht</translation>
    </message>
    <message>
        <source>De controle is mislukt: %1</source>
        <translation>De controle is mislukt: %1</translation>
    </message>
    <message>
        <source>Zoeken:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>btw-nummer of naam</source>
        <translation>btw-nummer of naam</translation>
    </message>
    <message>
        <source>Toont de aangevers en klanten waarvan het btw-nummer of de naam deze tekst bevat</source>
        <translation>Toont de aangevers en klanten waarvan het btw-nummer of de naam deze tekst bevat</translation>
    </message>
    <message>
        <source>Afzendergegevens...</source>
        <translation>Afzendergegevens...</translation>
    </message>
    <message>
        <source>De afzendergegevens nakijken en verbeteren</source>
        <translation>De afzendergegevens nakijken en verbeteren</translation>
    </message>
    <message>
        <source>VIES-controle...</source>
        <translation>VIES-controle...</translation>
    </message>
    <message>
        <source>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation>CSV exporteren...</translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</translation>
    </message>
    <message>
        <source>PDF-samenvatting...</source>
        <translation>PDF-samenvatting...</translation>
    </message>
    <message>
        <source>Een samenvatting van de indiening als PDF, voor het dossier</source>
        <translation>Een samenvatting van de indiening als PDF, voor het dossier</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Wordt geweigerd</translation>
    </message>
    <message>
        <source>1 aangifte</source>
        <translation>1 aangifte</translation>
    </message>
    <message>
        <source>%1 aangiftes</source>
        <translation>%1 aangiftes</translation>
    </message>
    <message>
        <source>1 klant ingelezen</source>
        <translation>1 klant ingelezen</translation>
    </message>
    <message>
        <source>%1 klanten ingelezen</source>
        <translation>%1 klanten ingelezen</translation>
    </message>
    <message>
        <source>1 valt weg (omzet &lt; 250,00)</source>
        <translation>1 valt weg (omzet &lt; 250,00)</translation>
    </message>
    <message>
        <source>%1 vallen weg (omzet &lt; 250,00)</source>
        <translation>%1 vallen weg (omzet &lt; 250,00)</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>buiten bereik</translation>
    </message>
    <message>
        <source>omzet %1</source>
        <translation>omzet %1</translation>
    </message>
    <message>
        <source>btw %1</source>
        <translation>btw %1</translation>
    </message>
    <message>
        <source>bedrag %1</source>
        <translation>bedrag %1</translation>
    </message>
    <message>
        <source>Problemen: de controle loopt...</source>
        <translation>Problemen: de controle loopt...</translation>
    </message>
    <message>
        <source>%1 van %2 aangiftes, %3 van %4 klanten getoond</source>
        <translation>%1 van %2 aangiftes, %3 van %4 klanten getoond</translation>
    </message>
    <message>
        <source>1 wordt geweigerd</source>
        <translation>1 wordt geweigerd</translation>
    </message>
    <message>
        <source>%1 worden geweigerd</source>
        <translation>%1 worden geweigerd</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 nakijken</translation>
    </message>
    <message>
        <source>Problemen: geen. INTERVAT zou deze indiening niet weigeren.</source>
        <translation>Problemen: geen. INTERVAT zou deze indiening niet weigeren.</translation>
    </message>
    <message>
        <source>Problemen: %1. Kies een probleem om de aangifte of klant te tonen.</source>
        <translation>Problemen: %1. Kies een probleem om de aangifte of klant te tonen.</translation>
    </message>
    <message>
        <source>Afzendergegevens bewaard.</source>
        <translation>Afzendergegevens bewaard.</translation>
    </message>
    <message>
        <source>Er zijn geen btw-nummers van klanten om na te kijken.</source>
        <translation>Er zijn geen btw-nummers van klanten om na te kijken.</translation>
    </message>
    <message>
        <source>Overzicht als CSV bewaren</source>
        <translation>Overzicht als CSV bewaren</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1 bewaard.</source>
        <translation>%1 bewaard.</translation>
    </message>
    <message>
        <source>Samenvatting als PDF bewaren</source>
        <translation>Samenvatting als PDF bewaren</translation>
    </message>
    <message>
        <source>PDF-bestand (*.pdf)</source>
        <translation>PDF-bestand (*.pdf)</translation>
    </message>
    <message>
        <source>Btw-nummer aangever</source>
        <translation>Btw-nummer aangever</translation>
    </message>
    <message>
        <source>Naam aangever</source>
        <translation>Naam aangever</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Btw-nummer klant</source>
        <translation>Btw-nummer klant</translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation>Omzet</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>Btw-bedrag</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Verbeterde periode</source>
        <translation>Verbeterde periode</translation>
    </message>
    <message>
        <source>Opgenomen</source>
        <translation>Opgenomen</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nee, omzet onder 250,00</source>
        <translation>nee, omzet onder 250,00</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>wordt geweigerd</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>nakijken</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
    <message>
        <source>Naam volgens VIES</source>
        <translation>Naam volgens VIES</translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>geldig</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>niet geldig</translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>niet na te vragen</source>
        <translation>niet na te vragen</translation>
    </message>
    <message>
        <source>Samenvatting van de indiening</source>
        <translation>Samenvatting van de indiening</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Opgeslagen</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>nog niet in deze sessie (controlenummer bij opslaan: %1)</source>
        <translation>nog niet in deze sessie (controlenummer bij opslaan: %1)</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Controlenummer</source>
        <translation>Controlenummer</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Opgesteld op</source>
        <translation>Opgesteld op</translation>
    </message>
    <message>
        <source>Problemen</source>
        <translation>Problemen</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Aangiftes</source>
        <translation>Aangiftes</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>Btw-nummer</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Vallen weg</source>
        <translation>Vallen weg</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met een omzet onder 250,00 euro vallen weg.</source>
        <translation>Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met een omzet onder 250,00 euro vallen weg.</translation>
    </message>
    <message numerus="yes">
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation>
            <numerusform>... en nog %1 (zie het overzicht in Lisvert).</numerusform>
            <numerusform>... en nog %1 (zie het overzicht in Lisvert).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewModel</name>
    <message>
        <source>Klantenlisting</source>
        <translation>Klantenlisting</translation>
    </message>
    <message>
        <source>Intracommunautaire opgave</source>
        <translation>Intracommunautaire opgave</translation>
    </message>
    <message>
        <source>1 valt weg</source>
        <translation>1 valt weg</translation>
    </message>
    <message>
        <source>%1 vallen weg</source>
        <translation>%1 vallen weg</translation>
    </message>
    <message>
        <source>1 klant met een omzet onder 250,00 euro valt weg</source>
        <translation>1 klant met een omzet onder 250,00 euro valt weg</translation>
    </message>
    <message>
        <source>%1 klanten met een omzet onder 250,00 euro vallen weg</source>
        <translation>%1 klanten met een omzet onder 250,00 euro vallen weg</translation>
    </message>
    <message numerus="yes">
        <source>%1 geweigerd</source>
        <translation>
            <numerusform>%1 geweigerd</numerusform>
            <numerusform>%1 geweigerd</numerusform>
        </translation>
    </message>
    <message>
        <source>1 probleem waarvoor INTERVAT de indiening weigert</source>
        <translation>1 probleem waarvoor INTERVAT de indiening weigert</translation>
    </message>
    <message>
        <source>%1 problemen waarvoor INTERVAT de indiening weigert</source>
        <translation>%1 problemen waarvoor INTERVAT de indiening weigert</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 nakijken</translation>
    </message>
    <message>
        <source>1 punt om na te kijken</source>
        <translation>1 punt om na te kijken</translation>
    </message>
    <message>
        <source>%1 punten om na te kijken</source>
        <translation>%1 punten om na te kijken</translation>
    </message>
    <message>
        <source>valt weg (&lt; 250,00)</source>
        <translation>valt weg (&lt; 250,00)</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>wordt geweigerd</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>nakijken</translation>
    </message>
    <message numerus="yes">
        <source>%1 geldig</source>
        <translation>
            <numerusform>%1 geldig</numerusform>
            <numerusform>%1 geldig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet geldig</source>
        <translation>
            <numerusform>%1 niet geldig</numerusform>
            <numerusform>%1 niet geldig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 zonder antwoord</source>
        <translation>
            <numerusform>%1 zonder antwoord</numerusform>
            <numerusform>%1 zonder antwoord</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet na te vragen</source>
        <translation>
            <numerusform>%1 niet na te vragen</numerusform>
            <numerusform>%1 niet na te vragen</numerusform>
        </translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>geldig</translation>
    </message>
    <message>
        <source>geldig: %1</source>
        <translation>geldig: %1</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>niet geldig</translation>
    </message>
    <message>
        <source>geen antwoord: %1</source>
        <translation>geen antwoord: %1</translation>
    </message>
    <message>
        <source>niet na te vragen: %1</source>
        <translation>niet na te vragen: %1</translation>
    </message>
    <message>
        <source>VIES: %1</source>
        <translation>VIES: %1</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.</source>
        <translation>VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer van %2.</source>
        <translation>VIES: %1 is een geldig btw-nummer van %2.</translation>
    </message>
    <message>
        <source>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</source>
        <translation>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>buiten bereik</translation>
    </message>
    <message>
        <source>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</source>
        <translation>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</translation>
    </message>
    <message>
        <source>De problemen staan in de lijst onder het overzicht.</source>
        <translation>De problemen staan in de lijst onder het overzicht.</translation>
    </message>
    <message>
        <source>Het aantal klanten dat in de aangifte komt</source>
        <translation>Het aantal klanten dat in de aangifte komt</translation>
    </message>
    <message>
        <source>Bij een aangifte: de som van de klanten die erin komen</source>
        <translation>Bij een aangifte: de som van de klanten die erin komen</translation>
    </message>
    <message>
        <source>Bij een klant: de verbeterde periode</source>
        <translation>Bij een klant: de verbeterde periode</translation>
    </message>
    <message>
        <source>Het antwoord van VIES, de btw-dienst van de Europese Unie, over het btw-nummer van de klant</source>
        <translation>Het antwoord van VIES, de btw-dienst van de Europese Unie, over het btw-nummer van de klant</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>Btw-nummer</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Soort / code</source>
        <translation>Soort / code</translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation>Omzet</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>Btw-bedrag</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Opmerking</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
    <message>
        <source>%1
Details: %2</source>
        <translation>%1
Details: %2</translation>
    </message>
</context>
<context>
    <name>lisvert::TProblemsModel</name>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Wordt geweigerd</translation>
    </message>
    <message>
        <source>Nakijken</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Hele indiening</source>
        <translation>Hele indiening</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Aangifte</source>
        <translation>Aangifte</translation>
    </message>
    <message>
        <source>Klant</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Probleem</translation>
    </message>
</context>
<context>
    <name>lisvert::TVNbrForm</name>
    <message>
        <source>Bezig met opzoeken…</source>
        <translation>Bezig met opzoeken…</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Opnieuw opzoeken</source>
        <translation>&amp;Opnieuw opzoeken</translation>
    </message>
    <message>
        <source>Gegevens Verzender</source>
        <translation>Gegevens Verzender</translation>
    </message>
    <message>
        <source>BTW-nummer:</source>
        <translation>BTW-nummer:</translation>
    </message>
    <message>
        <source>(de adresgegevens worden opgehaald via internet, indien mogelijk)</source>
        <translation>(de adresgegevens worden opgehaald via internet, indien mogelijk)</translation>
    </message>
    <message>
        <source>Naam:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Straat en nummer:</source>
        <translation>Straat en nummer:</translation>
    </message>
    <message>
        <source>Postcode en plaatsnaam:</source>
        <translation>Postcode en plaatsnaam:</translation>
    </message>
    <message>
        <source>E-mailadres:</source>
        <translation>E-mailadres:</translation>
    </message>
    <message>
        <source>Telefoon:</source>
        <translation>Telefoon:</translation>
    </message>
    <message>
        <source>Ongeldig BTW-nummer</source>
        <translation>Ongeldig BTW-nummer</translation>
    </message>
    <message>
        <source>(b.v. BE 0123.456.749)</source>
        <translation>(b.v. BE 0123.456.749)</translation>
    </message>
    <message>
        <source>Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: naam@bedrijf.be, met alleen letters zonder accenten, cijfers, punten, streepjes en liggende streepjes.</source>
        <translation>Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: naam@bedrijf.be, met alleen letters zonder accenten, cijfers, punten, streepjes en liggende streepjes.</translation>
    </message>
    <message>
        <source>Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 cijfers, met vooraan eventueel een +. Spaties, punten, streepjes en haakjes mogen ertussen staan.</source>
        <translation>Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 cijfers, met vooraan eventueel een +. Spaties, punten, streepjes en haakjes mogen ertussen staan.</translation>
    </message>
    <message>
        <source>Het e-mailadres mag niet leeg zijn.</source>
        <translation>Het e-mailadres mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Het telefoonnummer mag niet leeg zijn.</source>
        <translation>Het telefoonnummer mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES antwoordde niet op tijd; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>Er kon geen beveiligde verbinding met VIES gemaakt worden; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>Het antwoord van VIES kon niet gelezen worden; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES is tijdelijk niet beschikbaar; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over enkele minuten opnieuw.</source>
        <translation>VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over enkele minuten opnieuw.</translation>
    </message>
    <message>
        <source>VIES aanvaardde de vraag over dit btw-nummer niet; vul naam en adres zelf in.</source>
        <translation>VIES aanvaardde de vraag over dit btw-nummer niet; vul naam en adres zelf in.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES antwoordde met een fout; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES is niet bereikbaar; vul naam en adres zelf in of probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>lisvert::TVatMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Invalid input value.  Use escape key to abandon changes</translation>
    </message>
</context>
</TS>
