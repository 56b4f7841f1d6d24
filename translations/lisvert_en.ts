<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>ClientVatCheck</name>
    <message>
        <source> Probeer het later opnieuw.</source>
        <translation> Try again later.</translation>
    </message>
    <message>
        <source>Het btw-nummer ontbreekt.</source>
        <translation>The VAT number is missing.</translation>
    </message>
    <message>
        <source>De landcode van het btw-nummer ontbreekt.</source>
        <translation>The VAT number&apos;s country code is missing.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat waarvan VIES btw-nummers kent (Griekenland is EL, Noord-Ierland XI).</source>
        <translation>The country code %1 is not a member state whose VAT numbers VIES knows (Greece is EL, Northern Ireland XI).</translation>
    </message>
    <message>
        <source>VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de landcode uit 2 tot 12 letters en cijfers.</source>
        <translation>VIES cannot check %1: without the country code, a VAT number consists of 2 to 12 letters and digits.</translation>
    </message>
    <message numerus="yes">
        <source>, ook na %n nieuwe pogingen</source>
        <comment>, ook na %n nieuwe poging</comment>
        <translation>
            <numerusform>, even after %n retry</numerusform>
            <numerusform>, even after %n retries</numerusform>
        </translation>
    </message>
    <message>
        <source>Niet gevraagd: de btw-dienst van lidstaat %1 was eerder in deze controle niet beschikbaar.</source>
        <translation>Not asked: the VAT service of member state %1 was unavailable earlier in this check.</translation>
    </message>
    <message>
        <source>VIES weigerde de vraag: de landcode of het nummer is niet geldig.</source>
        <translation>VIES refused the request: the country code or the number is not valid.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar.</source>
        <translation>VIES is temporarily unavailable.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 antwoordt niet of is niet beschikbaar.</source>
        <translation>The VAT service of member state %1 does not answer or is unavailable.</translation>
    </message>
    <message>
        <source>VIES kreeg niet op tijd antwoord van de btw-dienst van lidstaat %1.</source>
        <translation>VIES did not get an answer in time from the VAT service of member state %1.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 krijgt te veel vragen tegelijk%2.</source>
        <translation>The VAT service of member state %1 is getting too many requests at once%2.</translation>
    </message>
    <message>
        <source>VIES krijgt te veel vragen tegelijk%1.</source>
        <translation>VIES is getting too many requests at once%1.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout die dit programma niet kent.</source>
        <translation>VIES answered with an error this program does not know.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd.</source>
        <translation>VIES did not answer in time.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden.</source>
        <translation>No secure connection to VIES could be made.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden.</source>
        <translation>The answer from VIES could not be read.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar.</source>
        <translation>VIES cannot be reached.</translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers</source>
        <comment>VIES-controle van %n btw-nummer</comment>
        <translation>
            <numerusform>VIES check of %n VAT number</numerusform>
            <numerusform>VIES check of %n VAT numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers geannuleerd</source>
        <comment>VIES-controle van %n btw-nummer geannuleerd</comment>
        <translation>
            <numerusform>VIES check of %n VAT number cancelled</numerusform>
            <numerusform>VIES check of %n VAT numbers cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES antwoordt niet meer; VIES-controle van %n btw-nummers gestopt</source>
        <comment>VIES antwoordt niet meer; VIES-controle van %n btw-nummer gestopt</comment>
        <translation>
            <numerusform>VIES no longer answers; VIES check of %n VAT number stopped</numerusform>
            <numerusform>VIES no longer answers; VIES check of %n VAT numbers stopped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geldig</source>
        <comment>%n geldig</comment>
        <translation>
            <numerusform>%n valid</numerusform>
            <numerusform>%n valid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet geldig</source>
        <comment>%n niet geldig</comment>
        <translation>
            <numerusform>%n not valid</numerusform>
            <numerusform>%n not valid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet na te vragen</source>
        <comment>%n niet na te vragen</comment>
        <translation>
            <numerusform>%n cannot be checked</numerusform>
            <numerusform>%n cannot be checked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gevraagd, geen antwoord</source>
        <comment>%n gevraagd, geen antwoord</comment>
        <translation>
            <numerusform>%n asked, no answer</numerusform>
            <numerusform>%n asked, no answer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet gevraagd</source>
        <comment>%n niet gevraagd</comment>
        <translation>
            <numerusform>%n not asked</numerusform>
            <numerusform>%n not asked</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A VIES check&apos;s outcome: what was checked, then the counts</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen</source>
        <comment>%n dag</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uur</source>
        <comment>%n uur</comment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minuten</source>
        <comment>%n minuut</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n milliseconden</source>
        <comment>%n milliseconde</comment>
        <translation>
            <numerusform>%n millisecond</numerusform>
            <numerusform>%n milliseconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nakijken bij VIES duurt met een pauze van %2 tussen twee vragen minstens %3, en langer naarmate VIES trager antwoordt.

Doorgaan?</source>
        <translation>Checking %1 with VIES takes at least %3 with a pause of %2 between two requests, and longer as VIES answers more slowly.

Continue?</translation>
    </message>
    <message numerus="yes">
        <source>%n btw-nummers</source>
        <comment>%n btw-nummer</comment>
        <translation>
            <numerusform>%n VAT number</numerusform>
            <numerusform>%n VAT numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconden</source>
        <comment>%n seconde</comment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 given twice</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>%1 needs a language: nl, fr or en</source>
        <translation>%1 needs a language: nl, fr or en</translation>
    </message>
    <message>
        <source>unknown language %1: nl, fr or en</source>
        <translation>unknown language %1: nl, fr or en</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2</source>
        <translation>%1 cannot be used with %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>no input files</translation>
    </message>
    <message>
        <source>Waarschuwing: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Afzendergegevens onvolledig in &quot;%1&quot;: %2</source>
        <translation>Sender data incomplete in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--window is not a run without the window</source>
        <translation>--window is not a run without the window</translation>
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
        <translation>Usage: lisvert [--lang LANG] [--settings FILE] [--save TARGET [--strict]]
               FILE...
       lisvert --check [--lang LANG] [--settings FILE] FILE...
       lisvert --window [--lang LANG] [--settings FILE] [FILE...]
Reads the listing files in the order given and, with --save, writes the
INTERVAT submission to the container TARGET, as the window&apos;s Open and Save
would.
  --settings FILE  the settings file (default: lisvert/lisvert.INI in
                   $XDG_CONFIG_HOME or ~/.config for an installed program,
                   lisvert.INI beside the executable for a build tree)
  --save TARGET    the container to write, for example LST0007.LK; what
                   INTERVAT would refuse is printed to standard error, each
                   line starting with &quot;Warning: &quot;, and the save goes on
  --strict         with --save: stops before writing anything when INTERVAT
                   would refuse the submission
  --check          prints every problem of what was read on standard output,
                   one a line, what INTERVAT would refuse (&quot;Will be refused: &quot;)
                   before what is worth a look (&quot;To check: &quot;); writes nothing
  --window         starts the window and reads the files there, as its Open
                   would
  --lang LANG      the language of the messages and the window: nl (Dutch), fr
                   (French) or en (English); without it the settings file&apos;s
                   Language key, else the system&apos;s language (French and English
                   give fr and en, every other one nl)
  --help           shows this text
  --version        shows the program&apos;s version
Without files, and without --check, --save, --help or --version, Lisvert starts its
window.
Exit status without --window: 0 when a container was written (without --save:
when a declaration was read; with --check: and nothing would be refused), 1
when no declaration was read, 2 for a usage error or an error that ended the
run, 3 when INTERVAT would refuse the submission (--check, or --save with
--strict), 4 when a file named was not read (refused, not to be opened, or the
sender data incomplete): then nothing is written and --check prints no problems.
</translation>
    </message>
    <message>
        <source>Er is geen instellingenbestand; gezocht werd &quot;%1&quot;. Lisvert maakt het aan wanneer de afzendergegevens in het venster bevestigd worden (start lisvert zonder bestanden en kies Openen), of schrijf het zelf zoals %4, met onder [%2] de sleutels %3.</source>
        <translation>There is no settings file; Lisvert looked for &quot;%1&quot;. Lisvert creates it when the sender data are confirmed in the window (start lisvert without files and choose Open), or write it yourself like %4, with the keys %3 under [%2].</translation>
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
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet geopend worden. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet aangemaakt worden. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet volledig gelezen worden: %2 van %3 bytes gelezen.</source>
        <translation>The file &quot;%1&quot; cannot be read whole: %2 of %3 bytes read.</translation>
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
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 gevonden; verwacht: %4</source>
        <translation>%1, %2: found %3; expected: %4</translation>
    </message>
    <message>
        <source>kolom %1 (%2)</source>
        <translation>column %1 (%2)</translation>
    </message>
    <message>
        <source>kolommen %1-%2 (%3)</source>
        <translation>columns %1-%2 (%3)</translation>
    </message>
    <message>
        <source>omzet</source>
        <translation>turnover</translation>
    </message>
    <message>
        <source>btw-bedrag</source>
        <translation>VAT amount</translation>
    </message>
    <message>
        <source>bedrag</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>omzet van de aangever</source>
        <translation>declarant&apos;s turnover</translation>
    </message>
    <message>
        <source>een bedrag in cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of J tot R)</source>
        <translation>an amount in cents: digits, with a minus sign or a negative overpunch sign (} or J to R) as the last character</translation>
    </message>
    <message>
        <source>een bedrag van hoogstens 922337203685477 cent</source>
        <translation>an amount of at most 922337203685477 cents</translation>
    </message>
    <message>
        <source>landbouwer</source>
        <translation>farmer</translation>
    </message>
    <message>
        <source>een geheel getal</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>het bestand is UTF-8; verwacht wordt Windows-1252</source>
        <translation>the file is UTF-8; Windows-1252 is expected</translation>
    </message>
    <message>
        <source>het bestand is leeg</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>het afzenderrecord telt geen aangiftes: kolommen 101-110 (klantenlisting) en 119-124 (intracommunautaire opgave) geven geen getal groter dan 0</source>
        <translation>the sender record counts no declarations: columns 101-110 (client listing) and 119-124 (intra-community listing) give no number above 0</translation>
    </message>
    <message>
        <source>het eerste aangeverrecord heeft geen &quot;E&quot; in kolom 121 (klantenlisting) of 124 (intracommunautaire opgave)</source>
        <translation>the first declarant record has no &quot;E&quot; in column 121 (client listing) or 124 (intra-community listing)</translation>
    </message>
    <message>
        <source>recordcode</source>
        <translation>record code</translation>
    </message>
    <message>
        <source>555555 (afzender) of 000000 (aangever)</source>
        <translation>555555 (sender) or 000000 (declarant)</translation>
    </message>
    <message>
        <source>een klantenlisting, terwijl de geopende bestanden een intracommunautaire opgave zijn</source>
        <translation>a client listing, while the files opened are an intra-community listing</translation>
    </message>
    <message>
        <source>een intracommunautaire opgave, terwijl de geopende bestanden een klantenlisting zijn</source>
        <translation>an intra-community listing, while the files opened are a client listing</translation>
    </message>
    <message>
        <source>geen klantenlisting, terwijl de geopende bestanden klantenlistings zijn</source>
        <translation>not a client listing, while the files opened are client listings</translation>
    </message>
    <message>
        <source>geen intracommunautaire opgave, terwijl de geopende bestanden intracommunautaire opgaven zijn</source>
        <translation>not an intra-community listing, while the files opened are intra-community listings</translation>
    </message>
    <message>
        <source>documentelement</source>
        <translation>document element</translation>
    </message>
    <message>
        <source>ClientListingConsignment, IntraConsignment, VatList of VatIntra</source>
        <translation>ClientListingConsignment, IntraConsignment, VatList or VatIntra</translation>
    </message>
    <message>
        <source>het bestand bevat geen aangifte: geen element %1</source>
        <translation>the file holds no declaration: no element %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 ontbreekt</source>
        <translation>%1, %2: %3 is missing</translation>
    </message>
    <message>
        <source>%1, %2: bevat geen elementen</source>
        <translation>%1, %2: holds no elements</translation>
    </message>
    <message>
        <source>een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56</source>
        <translation>an amount with a point as decimal separator, for example 1234.56</translation>
    </message>
    <message>
        <source>een bedrag tussen -9223372036854.77 en 9223372036854.77</source>
        <translation>an amount between -9223372036854.77 and 9223372036854.77</translation>
    </message>
    <message>
        <source>een jaar van vier cijfers, bijvoorbeeld 2025</source>
        <translation>a year of four digits, for example 2025</translation>
    </message>
    <message>
        <source>een maand van 1 tot 12</source>
        <translation>a month from 1 to 12</translation>
    </message>
    <message>
        <source>een kwartaal van 1 tot 4</source>
        <translation>a quarter from 1 to 4</translation>
    </message>
    <message>
        <source>een periode als 032025 (maand), 312025 of 12025 (kwartaal), 002025 of 02025 (jaar)</source>
        <translation>a period such as 032025 (month), 312025 or 12025 (quarter), 002025 or 02025 (year)</translation>
    </message>
    <message>
        <source>het bestand veranderde terwijl het gelezen werd</source>
        <translation>the file changed while it was being read</translation>
    </message>
    <message>
        <source>%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8</source>
        <translation>%1: the file is declared UTF-8 but is not valid UTF-8</translation>
    </message>
    <message>
        <source>%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen geldige UTF-8</source>
        <translation>%1: a file without XML declaration is UTF-8, but this is not valid UTF-8</translation>
    </message>
    <message>
        <source>%1: een NUL-teken, dat XML niet toelaat</source>
        <translation>%1: a NUL character, which XML does not allow</translation>
    </message>
    <message>
        <source>%1: geen goedgevormde XML (%2)</source>
        <translation>%1: not well-formed XML (%2)</translation>
    </message>
    <message>
        <source>%1: een tweede documentelement (%2)</source>
        <translation>%1: a second document element (%2)</translation>
    </message>
    <message>
        <source>%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt</source>
        <translation>%1: a document type declaration (DOCTYPE), which is not accepted</translation>
    </message>
    <message>
        <source>%1: tekst buiten het documentelement</source>
        <translation>%1: text outside the document element</translation>
    </message>
    <message>
        <source>het bestand bevat geen documentelement</source>
        <translation>the file holds no document element</translation>
    </message>
    <message>
        <source>het eindrecord 999999 ontbreekt: het bestand houdt op binnen de klanten van de aangever (%1)</source>
        <translation>the end record 999999 is missing: the file stops inside the clients of the declarant (%1)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>het venster heeft een beeldscherm nodig, en er is er geen. lisvert --help toont hoe Lisvert zonder venster werkt.</source>
        <translation>the window needs a display, and there is none. lisvert --help shows how Lisvert works without the window.</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>het begint niet met 0 of 1</source>
        <translation>it does not start with 0 or 1</translation>
    </message>
    <message>
        <source>de controlecijfers kloppen niet</source>
        <translation>the check digits do not match</translation>
    </message>
    <message>
        <source>De indiening bevat %1 aangiftes; INTERVAT aanvaardt er hoogstens 999 per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>The submission contains %1 declarations; INTERVAT accepts at most 999 per submission. Read the input files in parts and save each part separately.</translation>
    </message>
    <message>
        <source>%1 telt %2 tekens; INTERVAT aanvaardt er hoogstens %3. Kort het in.</source>
        <translation>%1 has %2 characters; INTERVAT accepts at most %3. Shorten it.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, bestaat niet uit tien cijfers. Verbeter het in %3.</source>
        <translation>The VAT number %1, %2, does not consist of ten digits. Correct it in %3.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, is geen geldig Belgisch btw-nummer: %3. Verbeter het in %4.</source>
        <translation>The VAT number %1, %2, is not a valid Belgian VAT number: %3. Correct it in %4.</translation>
    </message>
    <message>
        <source>van de afzender</source>
        <translation>of the sender</translation>
    </message>
    <message>
        <source>de afzendergegevens</source>
        <translation>the sender data</translation>
    </message>
    <message>
        <source>De referentie van de indiening, %1, is langer dan 14 tekens. Het btw-nummer van de afzender moet tien cijfers tellen en het controlenummer mag niet negatief zijn.</source>
        <translation>The submission&apos;s reference, %1, is longer than 14 characters. The sender&apos;s VAT number must have ten digits and the control reference must not be negative.</translation>
    </message>
    <message>
        <source>De naam van de afzender</source>
        <translation>The sender&apos;s name</translation>
    </message>
    <message>
        <source>De straat van de afzender</source>
        <translation>The sender&apos;s street</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender ontbreekt. Vul het in bij de afzendergegevens.</source>
        <translation>The sender&apos;s e-mail address is missing. Fill it in in the sender data.</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender, %1, heeft niet de vorm naam@bedrijf.be (alleen letters, cijfers, punten, streepjes en liggende streepjes). Verbeter het in de afzendergegevens.</source>
        <translation>The sender&apos;s e-mail address, %1, does not have the form name@company.be (only letters, digits, dots, hyphens and underscores). Correct it in the sender data.</translation>
    </message>
    <message>
        <source>Het telefoonnummer van de afzender, %1, wordt als %2 geschreven; INTERVAT aanvaardt alleen cijfers, spaties en streepjes (hoogstens 20), met vooraan eventueel een +. Verbeter het in de afzendergegevens.</source>
        <translation>The sender&apos;s phone number, %1, is written as %2; INTERVAT accepts only digits, spaces and hyphens (at most 20), optionally preceded by a +. Correct it in the sender data.</translation>
    </message>
    <message>
        <source>Het jaar %1, %2, moet uit vier cijfers bestaan.</source>
        <translation>The year %1, %2, must consist of four digits.</translation>
    </message>
    <message>
        <source>De maand %1, %2, moet tussen 01 en 12 liggen.</source>
        <translation>The month %1, %2, must be between 01 and 12.</translation>
    </message>
    <message>
        <source>Het kwartaal %1, %2, moet tussen 1 en 4 liggen.</source>
        <translation>The quarter %1, %2, must be between 1 and 4.</translation>
    </message>
    <message>
        <source>van de aangever</source>
        <translation>of the declarant</translation>
    </message>
    <message>
        <source>het invoerbestand</source>
        <translation>the input file</translation>
    </message>
    <message>
        <source>De afzender heeft hetzelfde btw-nummer als de aangever. Als u niet als gevolmachtigde indient, kan INTERVAT de aangifte weigeren; controleer de afzendergegevens.</source>
        <translation>The sender has the same VAT number as the declarant. If you are not submitting as a representative, INTERVAT may refuse the declaration; check the sender data.</translation>
    </message>
    <message>
        <source>De naam van de aangever</source>
        <translation>The declarant&apos;s name</translation>
    </message>
    <message>
        <source>De straat van de aangever</source>
        <translation>The declarant&apos;s street</translation>
    </message>
    <message>
        <source>Het jaar van de klantenlisting, %1, moet uit vier cijfers bestaan. Verbeter het in het invoerbestand.</source>
        <translation>The year of the client listing, %1, must consist of four digits. Correct it in the input file.</translation>
    </message>
    <message>
        <source>De omzet van de aangever</source>
        <translation>The declarant&apos;s turnover</translation>
    </message>
    <message>
        <source>van de opgave</source>
        <translation>of the listing</translation>
    </message>
    <message>
        <source>Deze intracommunautaire opgave heeft geen klanten; INTERVAT aanvaardt geen lege opgave. Laat het invoerbestand van deze aangever weg.</source>
        <translation>This intra-community listing has no clients; INTERVAT does not accept an empty listing. Leave out this declarant&apos;s input file.</translation>
    </message>
    <message>
        <source>Een klant van een klantenlisting moet een Belgisch btw-nummer hebben, maar dit nummer is uitgereikt door %1. Verbeter het in het invoerbestand.</source>
        <translation>A client in a client listing must have a Belgian VAT number, but this number was issued by %1. Correct it in the input file.</translation>
    </message>
    <message>
        <source>van de klant</source>
        <translation>of the client</translation>
    </message>
    <message>
        <source>De omzet</source>
        <translation>The turnover</translation>
    </message>
    <message>
        <source>Het btw-bedrag</source>
        <translation>The VAT amount</translation>
    </message>
    <message>
        <source>Het gepubliceerde schema kent de landcode %1 niet; INTERVAT aanvaardt ze sinds 2024. Controleer na het opladen of de opgave aanvaard is.</source>
        <translation>The published schema does not know the country code %1; INTERVAT has accepted it since 2024. After uploading, check that the listing was accepted.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat die INTERVAT kent (zoals NL, DE, FR; Griekenland is EL, en BE kan niet). Verbeter ze in het invoerbestand.</source>
        <translation>The country code %1 is not a member state known to INTERVAT (such as NL, DE, FR; Greece is EL, and BE is not allowed). Correct it in the input file.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant ontbreekt. Vul het in in het invoerbestand.</source>
        <translation>The client&apos;s VAT number is missing. Fill it in in the input file.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, is langer dan 12 tekens. Verbeter het in het invoerbestand.</source>
        <translation>The client&apos;s VAT number, %1, is longer than 12 characters. Correct it in the input file.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, begint met de landcode %2; INTERVAT wil het nummer zonder landcode. Laat %2 weg in het invoerbestand.</source>
        <translation>The client&apos;s VAT number, %1, starts with the country code %2; INTERVAT wants the number without the country code. Remove %2 in the input file.</translation>
    </message>
    <message>
        <source>De code van de handeling, %1, moet L (levering), S (dienst) of T (driehoeksverkeer) zijn. Verbeter ze in het invoerbestand.</source>
        <translation>The transaction code, %1, must be L (supply of goods), S (services) or T (triangular transaction). Correct it in the input file.</translation>
    </message>
    <message>
        <source>Het bedrag</source>
        <translation>The amount</translation>
    </message>
    <message>
        <source>van de verbeterde periode</source>
        <translation>of the corrected period</translation>
    </message>
    <message>
        <source>Deze klant staat twee keer in de aangifte, onder %1 en %2, die alleen in spaties of hoofdletters verschillen. Voeg ze samen in het invoerbestand.</source>
        <translation>This client appears twice in the declaration, as %1 and %2, which differ only in spaces or capitals. Merge them in the input file.</translation>
    </message>
    <message>
        <source>Het bestand is %1 MB groot; INTERVAT aanvaardt hoogstens 20 MB per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>The file is %1 MB; INTERVAT accepts at most 20 MB per submission. Read the input files in parts and save each part separately.</translation>
    </message>
    <message>
        <source>kwartaal %1/%2</source>
        <translation>quarter %1/%2</translation>
    </message>
    <message>
        <source>maand %1/%2</source>
        <translation>month %1/%2</translation>
    </message>
    <message>
        <source>Wordt geweigerd: %1</source>
        <translation>Will be refused: %1</translation>
    </message>
    <message>
        <source>Nakijken: %1</source>
        <translation>To check: %1</translation>
    </message>
    <message>
        <source>aangever BE%1, periode %2</source>
        <translation>declarant BE%1, period %2</translation>
    </message>
    <message>
        <source>, klant %1</source>
        <translation>, client %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>afzender: %1</source>
        <translation>sender: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n klanten met een omzet onder 250,00 euro (samen %1 euro) worden niet in de listing opgenomen.</source>
        <comment>%n klant met een omzet onder 250,00 euro (samen %1 euro) wordt niet in de listing opgenomen.</comment>
        <translation>
            <numerusform>%n client with a turnover below 250.00 euros (%1 euros in total) is not included in the listing.</numerusform>
            <numerusform>%n clients with a turnover below 250.00 euros (%1 euros in total) are not included in the listing.</numerusform>
        </translation>
    </message>
    <message>
        <source>als</source>
        <translation>as</translation>
    </message>
    <message>
        <source>%1 bevat tekens die INTERVAT niet kent; ze worden geschreven als: %2.</source>
        <translation>%1 holds characters that INTERVAT does not know; they are written as: %2.</translation>
    </message>
    <message>
        <source>Deze aangifte komt uit %1 bestanden: %2; de bedragen zijn opgeteld. Kijk na of geen bestand dezelfde verrichtingen nog eens bevat.</source>
        <translation>This declaration comes from %1 files: %2; the amounts were added up. Check that no file holds the same transactions again.</translation>
    </message>
    <message>
        <source>Het bestand %1 vermeldt %2=%3, maar ingelezen is %4. Kijk na of het bestand volledig en zonder fouten gemaakt is.</source>
        <translation>The file %1 states %2=%3, but %4 was read. Check that the file was made complete and without errors.</translation>
    </message>
    <message>
        <source>De postcode en plaats van de afzender</source>
        <translation>The sender&apos;s postcode and town</translation>
    </message>
    <message>
        <source>De postcode en plaats van de aangever</source>
        <translation>The declarant&apos;s postcode and town</translation>
    </message>
    <message>
        <source>%1 (%2 euro) ligt buiten wat INTERVAT aanvaardt: hoogstens %3 euro, positief of negatief. Verbeter het bedrag in het invoerbestand.</source>
        <translation>%1 (%2 euros) is outside what INTERVAT accepts: at most %3 euros, positive or negative. Correct the amount in the input file.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Bedrag buiten bereik: de som van de bedragen is te groot.</source>
        <translation>Amount out of range: the sum of the amounts is too large.</translation>
    </message>
</context>
<context>
    <name>RunState</name>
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
    <message>
        <source>Save INTERVAT File</source>
        <translation>Save INTERVAT File</translation>
    </message>
    <message>
        <source>met dezelfde inhoud als %1</source>
        <translation>with the same content as %1</translation>
    </message>
    <message numerus="yes">
        <source>%n records ingelezen.</source>
        <comment>%n record ingelezen.</comment>
        <translation>
            <numerusform>%n record read.</numerusform>
            <numerusform>%n records read.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>LK File (*.lk)</source>
        <translation>LK File (*.lk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>IC File (*.ic)</source>
        <translation>IC File (*.ic)</translation>
    </message>
</context>
<context>
    <name>SoapClient</name>
    <message>
        <source>Er kan geen HTTP-verbinding gestart worden.</source>
        <translation>Cannot start an HTTP exchange.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 is groter dan %2 bytes.</source>
        <translation>The answer from %1 is larger than %2 bytes.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is afgebroken.</source>
        <translation>The request to %1 was broken off.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is mislukt. %2</source>
        <translation>The request to %1 failed. %2</translation>
    </message>
    <message>
        <source>%1 (op positie %2)</source>
        <translation>%1 (at offset %2)</translation>
    </message>
    <message>
        <source>HTTP-status %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source> (doorverwezen naar %1; doorverwijzingen worden niet gevolgd)</source>
        <translation> (redirected to %1; redirects are not followed)</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 is geen WSDL-document.</source>
        <translation>The service description %1 is not a WSDL document.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 geeft geen SOAP-adres voor poort %2 van dienst %3.</source>
        <translation>The service description %1 gives no SOAP address for port %2 of service %3.</translation>
    </message>
    <message>
        <source>SOAP-fout %1</source>
        <translation>SOAP fault %1</translation>
    </message>
    <message>
        <source>Geen antwoord binnen %1 milliseconden.</source>
        <translation>No answer within %1 milliseconds.</translation>
    </message>
    <message>
        <source>Voor de dienst is geen adres ingesteld.</source>
        <translation>No address is set for the service.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 kan niet gelezen worden: %2.</source>
        <translation>Cannot read the service description %1: %2.</translation>
    </message>
    <message>
        <source>De dienst op %1 antwoordde met %2.</source>
        <translation>The service at %1 answered with %2.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 kan niet gelezen worden: %2.</source>
        <translation>The answer from %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>het is leeg</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>het is geen SOAP 1.1-envelop</source>
        <translation>it is not a SOAP 1.1 envelope</translation>
    </message>
    <message>
        <source>de body is leeg</source>
        <translation>its body is empty</translation>
    </message>
</context>
<context>
    <name>VatCPort</name>
    <message>
        <source>Het antwoordbericht %1 kan niet gelezen worden: %2.</source>
        <translation>The answer&apos;s %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; mag niet nil zijn</source>
        <translation>element &quot;%1&quot; may not be nil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen waarde van element &quot;%2&quot;</source>
        <translation>&quot;%1&quot; is not a value of element &quot;%2&quot;</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; ontbreekt</source>
        <translation>element &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>het antwoord bevat &quot;%1&quot; in de plaats</source>
        <translation>the answer holds &quot;%1&quot; instead</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Address: %1</translation>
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
        <translation>Check clients&apos; VAT numbers with VIES</translation>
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
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation>Click to open the overview (%1)</translation>
    </message>
    <message numerus="yes">
        <source>... en nog %1.</source>
        <translation>
            <numerusform>... and %1 more.</numerusform>
            <numerusform>... and %1 more.</numerusform>
        </translation>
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
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verlaten</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Open VAT file</source>
        <translation>Open VAT file</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>TXT File (*.txt)</translation>
    </message>
    <message>
        <source>SDF File (*.sdf)</source>
        <translation>SDF File (*.sdf)</translation>
    </message>
    <message>
        <source>XML File (*.xml)</source>
        <translation>XML File (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Listings (*.txt *.sdf *.xml)</source>
        <translation>Listings (*.txt *.sdf *.xml)</translation>
    </message>
    <message>
        <source>%1 bestaat al.
Wilt u het vervangen?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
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
        <translation>Check the clients&apos; Belgian VAT numbers with VIES, the European Union&apos;s VAT service</translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Check the clients&apos; VAT numbers with VIES, the European Union&apos;s VAT service</translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation>All declarations and clients as a CSV file for a spreadsheet, in the overview&apos;s order</translation>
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
    <message numerus="yes">
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation>
            <numerusform>... and %1 more (see the overview in Lisvert).</numerusform>
            <numerusform>... and %1 more (see the overview in Lisvert).</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1 geweigerd</source>
        <translation>
            <numerusform>%1 refused</numerusform>
            <numerusform>%1 refused</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%1 geldig</source>
        <translation>
            <numerusform>%1 valid</numerusform>
            <numerusform>%1 valid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet geldig</source>
        <translation>
            <numerusform>%1 not valid</numerusform>
            <numerusform>%1 not valid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 zonder antwoord</source>
        <translation>
            <numerusform>%1 unanswered</numerusform>
            <numerusform>%1 unanswered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet na te vragen</source>
        <translation>
            <numerusform>%1 cannot be checked</numerusform>
            <numerusform>%1 cannot be checked</numerusform>
        </translation>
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
        <translation>The answer of VIES, the European Union&apos;s VAT service, about the client&apos;s VAT number</translation>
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
<context>
    <name>lisvert::TVNbrForm</name>
    <message>
        <source>Bezig met opzoeken…</source>
        <translation>Looking up…</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Opnieuw opzoeken</source>
        <translation>&amp;Look up again</translation>
    </message>
    <message>
        <source>Gegevens Verzender</source>
        <translation>Sender data</translation>
    </message>
    <message>
        <source>BTW-nummer:</source>
        <translation>VAT number:</translation>
    </message>
    <message>
        <source>(de adresgegevens worden opgehaald via internet, indien mogelijk)</source>
        <translation>(address data are fetched from the internet if possible)</translation>
    </message>
    <message>
        <source>Naam:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Straat en nummer:</source>
        <translation>Street and number:</translation>
    </message>
    <message>
        <source>Postcode en plaatsnaam:</source>
        <translation>Postcode and town:</translation>
    </message>
    <message>
        <source>E-mailadres:</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <source>Telefoon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Ongeldig BTW-nummer</source>
        <translation>Invalid VAT number</translation>
    </message>
    <message>
        <source>(b.v. BE 0123.456.749)</source>
        <translation>(e.g. BE 0123.456.749)</translation>
    </message>
    <message>
        <source>Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: naam@bedrijf.be, met alleen letters zonder accenten, cijfers, punten, streepjes en liggende streepjes.</source>
        <translation>The e-mail address is not in the form INTERVAT accepts: name@company.be, with only letters without accents, digits, full stops, hyphens and underscores.</translation>
    </message>
    <message>
        <source>Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 cijfers, met vooraan eventueel een +. Spaties, punten, streepjes en haakjes mogen ertussen staan.</source>
        <translation>The phone number is not in the form INTERVAT accepts: at most 20 digits, with a + in front if you like. Spaces, full stops, hyphens and brackets may stand between them.</translation>
    </message>
    <message>
        <source>Het e-mailadres mag niet leeg zijn.</source>
        <translation>The e-mail address must not be empty.</translation>
    </message>
    <message>
        <source>Het telefoonnummer mag niet leeg zijn.</source>
        <translation>The phone number must not be empty.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES did not answer in time; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>No secure connection to VIES could be made; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>The answer from VIES could not be read; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES is temporarily unavailable; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>The Belgian VAT administration is not answering VIES at the moment; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over enkele minuten opnieuw.</source>
        <translation>VIES is getting too many requests at the moment; fill in the name and address yourself or try again in a few minutes.</translation>
    </message>
    <message>
        <source>VIES aanvaardde de vraag over dit btw-nummer niet; vul naam en adres zelf in.</source>
        <translation>VIES did not accept the request about this VAT number; fill in the name and address yourself.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES answered with an error; fill in the name and address yourself or try again later.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES cannot be reached; fill in the name and address yourself or try again later.</translation>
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
