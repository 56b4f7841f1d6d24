<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>ClientVatCheck</name>
    <message>
        <source> Probeer het later opnieuw.</source>
        <translation> Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Het btw-nummer ontbreekt.</source>
        <translation>Le numéro de TVA manque.</translation>
    </message>
    <message>
        <source>De landcode van het btw-nummer ontbreekt.</source>
        <translation>Le code pays du numéro de TVA manque.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat waarvan VIES btw-nummers kent (Griekenland is EL, Noord-Ierland XI).</source>
        <translation>Le code pays %1 n&apos;est pas un État membre dont VIES connaît les numéros de TVA (la Grèce est EL, l&apos;Irlande du Nord XI).</translation>
    </message>
    <message>
        <source>VIES kan %1 niet nakijken: een btw-nummer bestaat zonder de landcode uit 2 tot 12 letters en cijfers.</source>
        <translation>VIES ne peut pas vérifier %1 : sans le code pays, un numéro de TVA compte de 2 à 12 lettres et chiffres.</translation>
    </message>
    <message numerus="yes">
        <source>, ook na %n nieuwe pogingen</source>
        <comment>, ook na %n nieuwe poging</comment>
        <translation>
            <numerusform>, même après %n nouvel essai</numerusform>
            <numerusform>, même après %n nouveaux essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Niet gevraagd: de btw-dienst van lidstaat %1 was eerder in deze controle niet beschikbaar.</source>
        <translation>Non demandé : le service TVA de l&apos;État membre %1 était indisponible plus tôt dans ce contrôle.</translation>
    </message>
    <message>
        <source>VIES weigerde de vraag: de landcode of het nummer is niet geldig.</source>
        <translation>VIES a refusé la demande : le code pays ou le numéro n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar.</source>
        <translation>VIES est temporairement indisponible.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 antwoordt niet of is niet beschikbaar.</source>
        <translation>Le service TVA de l&apos;État membre %1 ne répond pas ou est indisponible.</translation>
    </message>
    <message>
        <source>VIES kreeg niet op tijd antwoord van de btw-dienst van lidstaat %1.</source>
        <translation>VIES n&apos;a pas reçu à temps la réponse du service TVA de l&apos;État membre %1.</translation>
    </message>
    <message>
        <source>De btw-dienst van lidstaat %1 krijgt te veel vragen tegelijk%2.</source>
        <translation>Le service TVA de l&apos;État membre %1 reçoit trop de demandes à la fois%2.</translation>
    </message>
    <message>
        <source>VIES krijgt te veel vragen tegelijk%1.</source>
        <translation>VIES reçoit trop de demandes à la fois%1.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout die dit programma niet kent.</source>
        <translation>VIES a répondu par une erreur que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd.</source>
        <translation>VIES n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden.</source>
        <translation>Aucune connexion sécurisée avec VIES n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden.</source>
        <translation>La réponse de VIES n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar.</source>
        <translation>VIES n&apos;est pas joignable.</translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers</source>
        <comment>VIES-controle van %n btw-nummer</comment>
        <translation>
            <numerusform>Contrôle VIES de %n numéro de TVA</numerusform>
            <numerusform>Contrôle VIES de %n numéros de TVA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES-controle van %n btw-nummers geannuleerd</source>
        <comment>VIES-controle van %n btw-nummer geannuleerd</comment>
        <translation>
            <numerusform>Contrôle VIES de %n numéro de TVA annulé</numerusform>
            <numerusform>Contrôle VIES de %n numéros de TVA annulé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>VIES antwoordt niet meer; VIES-controle van %n btw-nummers gestopt</source>
        <comment>VIES antwoordt niet meer; VIES-controle van %n btw-nummer gestopt</comment>
        <translation>
            <numerusform>VIES ne répond plus ; contrôle VIES de %n numéro de TVA arrêté</numerusform>
            <numerusform>VIES ne répond plus ; contrôle VIES de %n numéros de TVA arrêté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geldig</source>
        <comment>%n geldig</comment>
        <translation>
            <numerusform>%n valable</numerusform>
            <numerusform>%n valables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet geldig</source>
        <comment>%n niet geldig</comment>
        <translation>
            <numerusform>%n non valable</numerusform>
            <numerusform>%n non valables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet na te vragen</source>
        <comment>%n niet na te vragen</comment>
        <translation>
            <numerusform>%n non vérifiable</numerusform>
            <numerusform>%n non vérifiables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gevraagd, geen antwoord</source>
        <comment>%n gevraagd, geen antwoord</comment>
        <translation>
            <numerusform>%n demandé, sans réponse</numerusform>
            <numerusform>%n demandés, sans réponse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n niet gevraagd</source>
        <comment>%n niet gevraagd</comment>
        <translation>
            <numerusform>%n non demandé</numerusform>
            <numerusform>%n non demandés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A VIES check&apos;s outcome: what was checked, then the counts</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n dagen</source>
        <comment>%n dag</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uur</source>
        <comment>%n uur</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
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
            <numerusform>%n milliseconde</numerusform>
            <numerusform>%n millisecondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 nakijken bij VIES duurt met een pauze van %2 tussen twee vragen minstens %3, en langer naarmate VIES trager antwoordt.

Doorgaan?</source>
        <translation>Vérifier %1 auprès de VIES prend au moins %3 avec une pause de %2 entre deux demandes, et davantage si VIES répond plus lentement.

Continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n btw-nummers</source>
        <comment>%n btw-nummer</comment>
        <translation>
            <numerusform>%n numéro de TVA</numerusform>
            <numerusform>%n numéros de TVA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconden</source>
        <comment>%n seconde</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 given twice</source>
        <translation>%1 indiqué deux fois</translation>
    </message>
    <message>
        <source>%1 needs a language: nl, fr or en</source>
        <translation>%1 exige une langue : nl, fr ou en</translation>
    </message>
    <message>
        <source>unknown language %1: nl, fr or en</source>
        <translation>langue inconnue %1 : nl, fr ou en</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 exige un nom de fichier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 cannot be used with %2</source>
        <translation>%1 ne peut pas être utilisé avec %2</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 exige %2</translation>
    </message>
    <message>
        <source>no input files</source>
        <translation>aucun fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Waarschuwing: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Afzendergegevens onvolledig in &quot;%1&quot;: %2</source>
        <translation>Données de l&apos;expéditeur incomplètes dans &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>--window is not a run without the window</source>
        <translation>--window ne convient pas à une exécution sans fenêtre</translation>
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
        <translation>Utilisation : lisvert [--lang LANGUE] [--settings FICHIER]
                      [--save CIBLE [--strict]] FICHIER...
              lisvert --check [--lang LANGUE] [--settings FICHIER] FICHIER...
              lisvert --window [--lang LANGUE] [--settings FICHIER]
                      [FICHIER...]
Lit les fichiers de listing dans l&apos;ordre donné et, avec --save, écrit le dépôt
INTERVAT dans le conteneur CIBLE, comme le feraient Ouvrir et Enregistrer dans
la fenêtre.
  --settings FICHIER  le fichier de paramètres (par défaut :
                      lisvert/lisvert.INI dans $XDG_CONFIG_HOME ou ~/.config
                      pour un programme installé, lisvert.INI à côté de
                      l&apos;exécutable pour un répertoire de compilation)
  --save CIBLE        le conteneur à écrire, par exemple LST0007.LK ; ce
                      qu&apos;INTERVAT refuserait est écrit sur la sortie d&apos;erreur
                      standard, chaque ligne commençant par &quot;Avertissement : &quot;,
                      et l&apos;enregistrement se poursuit
  --strict            avec --save : s&apos;arrête sans rien écrire lorsqu&apos;INTERVAT
                      refuserait le dépôt
  --check             écrit chaque problème de ce qui a été lu sur la sortie
                      standard, un par ligne, ce qu&apos;INTERVAT refuserait
                      (&quot;Sera refusé : &quot;) avant ce qui mérite d&apos;être vérifié
                      (&quot;À vérifier : &quot;) ; n&apos;enregistre rien
  --window            ouvre la fenêtre et y lit les fichiers, comme le ferait
                      Ouvrir dans la fenêtre
  --lang LANGUE       la langue des messages et de la fenêtre : nl
                      (néerlandais), fr (français) ou en (anglais) ; à défaut,
                      la clé Language du fichier de paramètres, sinon la
                      langue du système (le français et l&apos;anglais donnent fr
                      et en, toute autre langue nl)
  --help              affiche ce texte
  --version           affiche la version du programme
Sans fichiers, et sans --check, --save, --help ni --version, Lisvert ouvre sa
fenêtre.
Code de sortie sans --window : 0 lorsqu&apos;un conteneur a été écrit (sans
--save : lorsqu&apos;une déclaration a été lue ; avec --check : et que rien ne
serait refusé), 1 lorsqu&apos;aucune déclaration n&apos;a été lue, 2 pour une erreur
d&apos;utilisation ou une erreur qui a mis fin à l&apos;exécution, 3 lorsqu&apos;INTERVAT
refuserait le dépôt (--check, ou --save avec --strict), 4 lorsqu&apos;un fichier
indiqué n&apos;a pas été lu (refusé, impossible à ouvrir, ou données de l&apos;expéditeur
incomplètes) : rien n&apos;est alors écrit et --check n&apos;affiche aucun problème.
</translation>
    </message>
    <message>
        <source>Er is geen instellingenbestand; gezocht werd &quot;%1&quot;. Lisvert maakt het aan wanneer de afzendergegevens in het venster bevestigd worden (start lisvert zonder bestanden en kies Openen), of schrijf het zelf zoals %4, met onder [%2] de sleutels %3.</source>
        <translation>Il n&apos;y a pas de fichier de paramètres ; Lisvert a cherché &quot;%1&quot;. Lisvert le crée lorsque les données de l&apos;expéditeur sont confirmées dans la fenêtre (lancez lisvert sans fichiers et choisissez Ouvrir), ou écrivez-le vous-même comme %4, avec sous [%2] les clés %3.</translation>
    </message>
</context>
<context>
    <name>DeclModel</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Index de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>La liste n&apos;accepte pas de doublons</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Gestopt.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet geopend worden. %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être ouvert. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet aangemaakt worden. %2</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être créé. %2</translation>
    </message>
    <message>
        <source>Het bestand &quot;%1&quot; kan niet volledig gelezen worden: %2 van %3 bytes gelezen.</source>
        <translation>Le fichier &quot;%1&quot; ne peut pas être lu en entier : %2 octets lus sur %3.</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>regel %1, kolom %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 gevonden; verwacht: %4</source>
        <translation>%1, %2 : %3 trouvé ; attendu : %4</translation>
    </message>
    <message>
        <source>kolom %1 (%2)</source>
        <translation>colonne %1 (%2)</translation>
    </message>
    <message>
        <source>kolommen %1-%2 (%3)</source>
        <translation>colonnes %1-%2 (%3)</translation>
    </message>
    <message>
        <source>omzet</source>
        <translation>chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>btw-bedrag</source>
        <translation>montant de la TVA</translation>
    </message>
    <message>
        <source>bedrag</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>omzet van de aangever</source>
        <translation>chiffre d&apos;affaires du déclarant</translation>
    </message>
    <message>
        <source>een bedrag in cent: cijfers, met een minteken of als laatste teken een negatief overpunch-teken (} of J tot R)</source>
        <translation>un montant en cents : des chiffres, avec un signe moins ou, comme dernier caractère, un signe overpunch négatif (} ou J à R)</translation>
    </message>
    <message>
        <source>een bedrag van hoogstens 922337203685477 cent</source>
        <translation>un montant d&apos;au plus 922337203685477 cents</translation>
    </message>
    <message>
        <source>landbouwer</source>
        <translation>agriculteur</translation>
    </message>
    <message>
        <source>een geheel getal</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>het bestand is UTF-8; verwacht wordt Windows-1252</source>
        <translation>le fichier est en UTF-8 ; Windows-1252 est attendu</translation>
    </message>
    <message>
        <source>het bestand is leeg</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>het afzenderrecord telt geen aangiftes: kolommen 101-110 (klantenlisting) en 119-124 (intracommunautaire opgave) geven geen getal groter dan 0</source>
        <translation>l&apos;enregistrement de l&apos;expéditeur ne compte aucune déclaration : les colonnes 101-110 (listing clients) et 119-124 (relevé intracommunautaire) ne donnent aucun nombre supérieur à 0</translation>
    </message>
    <message>
        <source>het eerste aangeverrecord heeft geen &quot;E&quot; in kolom 121 (klantenlisting) of 124 (intracommunautaire opgave)</source>
        <translation>le premier enregistrement de déclarant n&apos;a pas de « E » en colonne 121 (listing clients) ou 124 (relevé intracommunautaire)</translation>
    </message>
    <message>
        <source>recordcode</source>
        <translation>code d&apos;enregistrement</translation>
    </message>
    <message>
        <source>555555 (afzender) of 000000 (aangever)</source>
        <translation>555555 (expéditeur) ou 000000 (déclarant)</translation>
    </message>
    <message>
        <source>een klantenlisting, terwijl de geopende bestanden een intracommunautaire opgave zijn</source>
        <translation>un listing clients, alors que les fichiers ouverts sont un relevé intracommunautaire</translation>
    </message>
    <message>
        <source>een intracommunautaire opgave, terwijl de geopende bestanden een klantenlisting zijn</source>
        <translation>un relevé intracommunautaire, alors que les fichiers ouverts sont un listing clients</translation>
    </message>
    <message>
        <source>geen klantenlisting, terwijl de geopende bestanden klantenlistings zijn</source>
        <translation>pas un listing clients, alors que les fichiers ouverts sont des listings clients</translation>
    </message>
    <message>
        <source>geen intracommunautaire opgave, terwijl de geopende bestanden intracommunautaire opgaven zijn</source>
        <translation>pas un relevé intracommunautaire, alors que les fichiers ouverts sont des relevés intracommunautaires</translation>
    </message>
    <message>
        <source>documentelement</source>
        <translation>élément racine</translation>
    </message>
    <message>
        <source>ClientListingConsignment, IntraConsignment, VatList of VatIntra</source>
        <translation>ClientListingConsignment, IntraConsignment, VatList ou VatIntra</translation>
    </message>
    <message>
        <source>het bestand bevat geen aangifte: geen element %1</source>
        <translation>le fichier ne contient aucune déclaration : aucun élément %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 ontbreekt</source>
        <translation>%1, %2 : %3 manque</translation>
    </message>
    <message>
        <source>%1, %2: bevat geen elementen</source>
        <translation>%1, %2 : ne contient aucun élément</translation>
    </message>
    <message>
        <source>een bedrag met een punt als decimaalteken, bijvoorbeeld 1234.56</source>
        <translation>un montant avec un point comme séparateur décimal, par exemple 1234.56</translation>
    </message>
    <message>
        <source>een bedrag tussen -9223372036854.77 en 9223372036854.77</source>
        <translation>un montant entre -9223372036854.77 et 9223372036854.77</translation>
    </message>
    <message>
        <source>een jaar van vier cijfers, bijvoorbeeld 2025</source>
        <translation>une année de quatre chiffres, par exemple 2025</translation>
    </message>
    <message>
        <source>een maand van 1 tot 12</source>
        <translation>un mois de 1 à 12</translation>
    </message>
    <message>
        <source>een kwartaal van 1 tot 4</source>
        <translation>un trimestre de 1 à 4</translation>
    </message>
    <message>
        <source>een periode als 032025 (maand), 312025 of 12025 (kwartaal), 002025 of 02025 (jaar)</source>
        <translation>une période comme 032025 (mois), 312025 ou 12025 (trimestre), 002025 ou 02025 (année)</translation>
    </message>
    <message>
        <source>het bestand veranderde terwijl het gelezen werd</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>%1: het bestand is UTF-8 verklaard maar is geen geldige UTF-8</source>
        <translation>%1 : le fichier est déclaré en UTF-8 mais n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>%1: een bestand zonder XML-declaratie is UTF-8, maar dit is geen geldige UTF-8</source>
        <translation>%1 : un fichier sans déclaration XML est en UTF-8, mais celui-ci n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>%1: een NUL-teken, dat XML niet toelaat</source>
        <translation>%1 : un caractère NUL, que le XML n&apos;admet pas</translation>
    </message>
    <message>
        <source>%1: geen goedgevormde XML (%2)</source>
        <translation>%1 : XML mal formé (%2)</translation>
    </message>
    <message>
        <source>%1: een tweede documentelement (%2)</source>
        <translation>%1 : un deuxième élément racine (%2)</translation>
    </message>
    <message>
        <source>%1: een documenttypedeclaratie (DOCTYPE), die niet aanvaard wordt</source>
        <translation>%1 : une déclaration de type de document (DOCTYPE), qui n&apos;est pas acceptée</translation>
    </message>
    <message>
        <source>%1: tekst buiten het documentelement</source>
        <translation>%1 : du texte en dehors de l&apos;élément racine</translation>
    </message>
    <message>
        <source>het bestand bevat geen documentelement</source>
        <translation>le fichier ne contient aucun élément racine</translation>
    </message>
    <message>
        <source>het eindrecord 999999 ontbreekt: het bestand houdt op binnen de klanten van de aangever (%1)</source>
        <translation>l&apos;enregistrement de fin 999999 manque : le fichier s&apos;arrête dans les clients du déclarant (%1)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>het venster heeft een beeldscherm nodig, en er is er geen. lisvert --help toont hoe Lisvert zonder venster werkt.</source>
        <translation>la fenêtre a besoin d&apos;un écran, et il n&apos;y en a pas. lisvert --help montre comment Lisvert fonctionne sans fenêtre.</translation>
    </message>
</context>
<context>
    <name>ModelCheck</name>
    <message>
        <source>het begint niet met 0 of 1</source>
        <translation>il ne commence pas par 0 ou 1</translation>
    </message>
    <message>
        <source>de controlecijfers kloppen niet</source>
        <translation>les chiffres de contrôle ne correspondent pas</translation>
    </message>
    <message>
        <source>De indiening bevat %1 aangiftes; INTERVAT aanvaardt er hoogstens 999 per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>Le dépôt contient %1 déclarations ; INTERVAT en accepte au maximum 999 par dépôt. Lisez les fichiers d&apos;entrée en plusieurs parties et enregistrez chaque partie séparément.</translation>
    </message>
    <message>
        <source>%1 telt %2 tekens; INTERVAT aanvaardt er hoogstens %3. Kort het in.</source>
        <translation>%1 compte %2 caractères ; INTERVAT en accepte au maximum %3. Raccourcissez ce texte.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, bestaat niet uit tien cijfers. Verbeter het in %3.</source>
        <translation>Le numéro de TVA %1, %2, ne compte pas dix chiffres. Corrigez-le dans %3.</translation>
    </message>
    <message>
        <source>Het btw-nummer %1, %2, is geen geldig Belgisch btw-nummer: %3. Verbeter het in %4.</source>
        <translation>Le numéro de TVA %1, %2, n&apos;est pas un numéro de TVA belge valable : %3. Corrigez-le dans %4.</translation>
    </message>
    <message>
        <source>van de afzender</source>
        <translation>de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>de afzendergegevens</source>
        <translation>les données de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>De referentie van de indiening, %1, is langer dan 14 tekens. Het btw-nummer van de afzender moet tien cijfers tellen en het controlenummer mag niet negatief zijn.</source>
        <translation>La référence du dépôt, %1, dépasse 14 caractères. Le numéro de TVA de l&apos;expéditeur doit compter dix chiffres et la référence de contrôle ne peut pas être négative.</translation>
    </message>
    <message>
        <source>De naam van de afzender</source>
        <translation>Le nom de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>De straat van de afzender</source>
        <translation>La rue de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender ontbreekt. Vul het in bij de afzendergegevens.</source>
        <translation>L&apos;adresse e-mail de l&apos;expéditeur manque. Complétez-la dans les données de l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>Het e-mailadres van de afzender, %1, heeft niet de vorm naam@bedrijf.be (alleen letters, cijfers, punten, streepjes en liggende streepjes). Verbeter het in de afzendergegevens.</source>
        <translation>L&apos;adresse e-mail de l&apos;expéditeur, %1, n&apos;a pas la forme nom@entreprise.be (uniquement des lettres, des chiffres, des points, des traits d&apos;union et des traits de soulignement). Corrigez-la dans les données de l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>Het telefoonnummer van de afzender, %1, wordt als %2 geschreven; INTERVAT aanvaardt alleen cijfers, spaties en streepjes (hoogstens 20), met vooraan eventueel een +. Verbeter het in de afzendergegevens.</source>
        <translation>Le numéro de téléphone de l&apos;expéditeur, %1, s&apos;écrit %2 ; INTERVAT n&apos;accepte que des chiffres, des espaces et des traits d&apos;union (20 au maximum), éventuellement précédés d&apos;un +. Corrigez-le dans les données de l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>Het jaar %1, %2, moet uit vier cijfers bestaan.</source>
        <translation>L&apos;année %1, %2, doit compter quatre chiffres.</translation>
    </message>
    <message>
        <source>De maand %1, %2, moet tussen 01 en 12 liggen.</source>
        <translation>Le mois %1, %2, doit être compris entre 01 et 12.</translation>
    </message>
    <message>
        <source>Het kwartaal %1, %2, moet tussen 1 en 4 liggen.</source>
        <translation>Le trimestre %1, %2, doit être compris entre 1 et 4.</translation>
    </message>
    <message>
        <source>van de aangever</source>
        <translation>du déclarant</translation>
    </message>
    <message>
        <source>het invoerbestand</source>
        <translation>le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>De afzender heeft hetzelfde btw-nummer als de aangever. Als u niet als gevolmachtigde indient, kan INTERVAT de aangifte weigeren; controleer de afzendergegevens.</source>
        <translation>L&apos;expéditeur a le même numéro de TVA que le déclarant. Si vous ne déposez pas en tant que mandataire, INTERVAT peut refuser la déclaration ; vérifiez les données de l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>De naam van de aangever</source>
        <translation>Le nom du déclarant</translation>
    </message>
    <message>
        <source>De straat van de aangever</source>
        <translation>La rue du déclarant</translation>
    </message>
    <message>
        <source>Het jaar van de klantenlisting, %1, moet uit vier cijfers bestaan. Verbeter het in het invoerbestand.</source>
        <translation>L&apos;année du listing clients, %1, doit compter quatre chiffres. Corrigez-la dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>De omzet van de aangever</source>
        <translation>Le chiffre d&apos;affaires du déclarant</translation>
    </message>
    <message>
        <source>van de opgave</source>
        <translation>du relevé</translation>
    </message>
    <message>
        <source>Deze intracommunautaire opgave heeft geen klanten; INTERVAT aanvaardt geen lege opgave. Laat het invoerbestand van deze aangever weg.</source>
        <translation>Ce relevé intracommunautaire ne contient aucun client ; INTERVAT n&apos;accepte pas de relevé vide. Omettez le fichier d&apos;entrée de ce déclarant.</translation>
    </message>
    <message>
        <source>Een klant van een klantenlisting moet een Belgisch btw-nummer hebben, maar dit nummer is uitgereikt door %1. Verbeter het in het invoerbestand.</source>
        <translation>Un client d&apos;un listing clients doit avoir un numéro de TVA belge, mais ce numéro a été attribué par %1. Corrigez-le dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>van de klant</source>
        <translation>du client</translation>
    </message>
    <message>
        <source>De omzet</source>
        <translation>Le chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>Het btw-bedrag</source>
        <translation>Le montant de TVA</translation>
    </message>
    <message>
        <source>Het gepubliceerde schema kent de landcode %1 niet; INTERVAT aanvaardt ze sinds 2024. Controleer na het opladen of de opgave aanvaard is.</source>
        <translation>Le schéma publié ne connaît pas le code pays %1 ; INTERVAT l&apos;accepte depuis 2024. Après l&apos;envoi à INTERVAT, vérifiez que le relevé a été accepté.</translation>
    </message>
    <message>
        <source>De landcode %1 is geen lidstaat die INTERVAT kent (zoals NL, DE, FR; Griekenland is EL, en BE kan niet). Verbeter ze in het invoerbestand.</source>
        <translation>Le code pays %1 n&apos;est pas un État membre connu d&apos;INTERVAT (comme NL, DE, FR ; la Grèce est EL, et BE n&apos;est pas admis). Corrigez-le dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant ontbreekt. Vul het in in het invoerbestand.</source>
        <translation>Le numéro de TVA du client manque. Complétez-le dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, is langer dan 12 tekens. Verbeter het in het invoerbestand.</source>
        <translation>Le numéro de TVA du client, %1, dépasse 12 caractères. Corrigez-le dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Het btw-nummer van de klant, %1, begint met de landcode %2; INTERVAT wil het nummer zonder landcode. Laat %2 weg in het invoerbestand.</source>
        <translation>Le numéro de TVA du client, %1, commence par le code pays %2 ; INTERVAT attend le numéro sans code pays. Supprimez %2 dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>De code van de handeling, %1, moet L (levering), S (dienst) of T (driehoeksverkeer) zijn. Verbeter ze in het invoerbestand.</source>
        <translation>Le code de l&apos;opération, %1, doit être L (livraison de biens), S (prestation de services) ou T (opération triangulaire). Corrigez-le dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Het bedrag</source>
        <translation>Le montant</translation>
    </message>
    <message>
        <source>van de verbeterde periode</source>
        <translation>de la période rectifiée</translation>
    </message>
    <message>
        <source>Deze klant staat twee keer in de aangifte, onder %1 en %2, die alleen in spaties of hoofdletters verschillen. Voeg ze samen in het invoerbestand.</source>
        <translation>Ce client figure deux fois dans la déclaration, sous %1 et %2, qui ne diffèrent que par des espaces ou des majuscules. Fusionnez-les dans le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Het bestand is %1 MB groot; INTERVAT aanvaardt hoogstens 20 MB per indiening. Lees de invoerbestanden in delen in en sla elk deel apart op.</source>
        <translation>Le fichier fait %1 Mo ; INTERVAT accepte au maximum 20 Mo par dépôt. Lisez les fichiers d&apos;entrée en plusieurs parties et enregistrez chaque partie séparément.</translation>
    </message>
    <message>
        <source>kwartaal %1/%2</source>
        <translation>trimestre %1/%2</translation>
    </message>
    <message>
        <source>maand %1/%2</source>
        <translation>mois %1/%2</translation>
    </message>
    <message>
        <source>Wordt geweigerd: %1</source>
        <translation>Sera refusé : %1</translation>
    </message>
    <message>
        <source>Nakijken: %1</source>
        <translation>À vérifier : %1</translation>
    </message>
    <message>
        <source>aangever BE%1, periode %2</source>
        <translation>déclarant BE%1, période %2</translation>
    </message>
    <message>
        <source>, klant %1</source>
        <translation>, client %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>afzender: %1</source>
        <translation>expéditeur : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n klanten met een omzet onder 250,00 euro (samen %1 euro) worden niet in de listing opgenomen.</source>
        <comment>%n klant met een omzet onder 250,00 euro (samen %1 euro) wordt niet in de listing opgenomen.</comment>
        <translation>
            <numerusform>%n client dont le chiffre d&apos;affaires est inférieur à 250,00 euros (au total %1 euros) n&apos;est pas repris dans le listing.</numerusform>
            <numerusform>%n clients dont le chiffre d&apos;affaires est inférieur à 250,00 euros (au total %1 euros) ne sont pas repris dans le listing.</numerusform>
        </translation>
    </message>
    <message>
        <source>als</source>
        <translation>comme</translation>
    </message>
    <message>
        <source>%1 bevat tekens die INTERVAT niet kent; ze worden geschreven als: %2.</source>
        <translation>%1 contient des caractères qu&apos;INTERVAT ne connaît pas ; ils sont écrits ainsi : %2.</translation>
    </message>
    <message>
        <source>Deze aangifte komt uit %1 bestanden: %2; de bedragen zijn opgeteld. Kijk na of geen bestand dezelfde verrichtingen nog eens bevat.</source>
        <translation>Cette déclaration provient de %1 fichiers : %2 ; les montants ont été additionnés. Vérifiez qu&apos;aucun fichier ne contient une seconde fois les mêmes opérations.</translation>
    </message>
    <message>
        <source>Het bestand %1 vermeldt %2=%3, maar ingelezen is %4. Kijk na of het bestand volledig en zonder fouten gemaakt is.</source>
        <translation>Le fichier %1 indique %2=%3, mais %4 a été lu. Vérifiez que le fichier a été produit complet et sans erreur.</translation>
    </message>
    <message>
        <source>De postcode en plaats van de afzender</source>
        <translation>Le code postal et la localité de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>De postcode en plaats van de aangever</source>
        <translation>Le code postal et la localité du déclarant</translation>
    </message>
    <message>
        <source>%1 (%2 euro) ligt buiten wat INTERVAT aanvaardt: hoogstens %3 euro, positief of negatief. Verbeter het bedrag in het invoerbestand.</source>
        <translation>%1 (%2 euros) sort des limites acceptées par INTERVAT : au maximum %3 euros, en positif comme en négatif. Corrigez le montant dans le fichier d&apos;entrée.</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Bedrag buiten bereik: de som van de bedragen is te groot.</source>
        <translation>Montant hors limites : la somme des montants est trop grande.</translation>
    </message>
</context>
<context>
    <name>RunState</name>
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
        <translation>Fichier d&apos;entrée non valable : %1</translation>
    </message>
    <message>
        <source>Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1</source>
        <translation>Non lu, car les données de l&apos;expéditeur n&apos;ont pas été confirmées : %1</translation>
    </message>
    <message>
        <source>%1 aangemaakt.</source>
        <translation>%1 créé.</translation>
    </message>
    <message>
        <source>Save INTERVAT File</source>
        <translation>Enregistrer le fichier INTERVAT</translation>
    </message>
    <message>
        <source>met dezelfde inhoud als %1</source>
        <translation>avec le même contenu que %1</translation>
    </message>
    <message numerus="yes">
        <source>%n records ingelezen.</source>
        <comment>%n record ingelezen.</comment>
        <translation>
            <numerusform>%n enregistrement lu.</numerusform>
            <numerusform>%n enregistrements lus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>LK File (*.lk)</source>
        <translation>Fichier LK (*.lk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>IC File (*.ic)</source>
        <translation>Fichier IC (*.ic)</translation>
    </message>
</context>
<context>
    <name>SoapClient</name>
    <message>
        <source>Er kan geen HTTP-verbinding gestart worden.</source>
        <translation>Impossible de démarrer un échange HTTP.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 is groter dan %2 bytes.</source>
        <translation>La réponse de %1 dépasse %2 octets.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is afgebroken.</source>
        <translation>La demande à %1 a été interrompue.</translation>
    </message>
    <message>
        <source>De vraag aan %1 is mislukt. %2</source>
        <translation>La demande à %1 a échoué. %2</translation>
    </message>
    <message>
        <source>%1 (op positie %2)</source>
        <translation>%1 (à la position %2)</translation>
    </message>
    <message>
        <source>HTTP-status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source> (doorverwezen naar %1; doorverwijzingen worden niet gevolgd)</source>
        <translation> (redirigé vers %1 ; les redirections ne sont pas suivies)</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 is geen WSDL-document.</source>
        <translation>La description du service %1 n&apos;est pas un document WSDL.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 geeft geen SOAP-adres voor poort %2 van dienst %3.</source>
        <translation>La description du service %1 ne donne pas d&apos;adresse SOAP pour le port %2 du service %3.</translation>
    </message>
    <message>
        <source>SOAP-fout %1</source>
        <translation>Erreur SOAP %1</translation>
    </message>
    <message>
        <source>Geen antwoord binnen %1 milliseconden.</source>
        <translation>Pas de réponse dans les %1 millisecondes.</translation>
    </message>
    <message>
        <source>Voor de dienst is geen adres ingesteld.</source>
        <translation>Aucune adresse n&apos;est définie pour le service.</translation>
    </message>
    <message>
        <source>De dienstbeschrijving %1 kan niet gelezen worden: %2.</source>
        <translation>La description du service %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>De dienst op %1 antwoordde met %2.</source>
        <translation>Le service à l&apos;adresse %1 a répondu par %2.</translation>
    </message>
    <message>
        <source>Het antwoord van %1 kan niet gelezen worden: %2.</source>
        <translation>La réponse de %1 ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>het is leeg</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>het is geen SOAP 1.1-envelop</source>
        <translation>ce n&apos;est pas une enveloppe SOAP 1.1</translation>
    </message>
    <message>
        <source>de body is leeg</source>
        <translation>son corps (body) est vide</translation>
    </message>
</context>
<context>
    <name>VatCPort</name>
    <message>
        <source>Het antwoordbericht %1 kan niet gelezen worden: %2.</source>
        <translation>Le message de réponse %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; mag niet nil zijn</source>
        <translation>l&apos;élément &quot;%1&quot; ne peut pas être nil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is geen waarde van element &quot;%2&quot;</source>
        <translation>&quot;%1&quot; n&apos;est pas une valeur de l&apos;élément &quot;%2&quot;</translation>
    </message>
    <message>
        <source>element &quot;%1&quot; ontbreekt</source>
        <translation>l&apos;élément &quot;%1&quot; manque</translation>
    </message>
    <message>
        <source>het antwoord bevat &quot;%1&quot; in de plaats</source>
        <translation>la réponse contient &quot;%1&quot; à la place</translation>
    </message>
    <message>
        <source>Adres: %1</source>
        <translation>Adresse : %1</translation>
    </message>
</context>
<context>
    <name>VatNumber</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; n&apos;est pas un nombre entier valable</translation>
    </message>
</context>
<context>
    <name>lisvert::TClientVatCheckDialog</name>
    <message>
        <source>Btw-nummers van klanten nakijken bij VIES</source>
        <translation>Vérifier les numéros de TVA des clients auprès de VIES</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bezig met controleren: %1 van %2</source>
        <translation>Vérification en cours : %1 sur %2</translation>
    </message>
    <message>
        <source>%1 (VIES is druk: nieuwe poging %2)</source>
        <translation>%1 (VIES est surchargé : nouvel essai %2)</translation>
    </message>
    <message>
        <source>Bezig met annuleren...</source>
        <translation>Annulation en cours...</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nee</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation>Cliquez pour ouvrir l&apos;aperçu (%1)</translation>
    </message>
    <message numerus="yes">
        <source>... en nog %1.</source>
        <translation>
            <numerusform>... et %1 autre.</numerusform>
            <numerusform>... et %1 autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</source>
        <translation>&lt;p&gt;INTERVAT refusera ce dépôt :&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Vérifiez les problèmes dans l&apos;aperçu, ou enregistrez quand même.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Overzicht</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Toch opslaan</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Verlaten</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open VAT file</source>
        <translation>Ouvrir un fichier TVA</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Fichier TXT (*.txt)</translation>
    </message>
    <message>
        <source>SDF File (*.sdf)</source>
        <translation>Fichier SDF (*.sdf)</translation>
    </message>
    <message>
        <source>XML File (*.xml)</source>
        <translation>Fichier XML (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Listings (*.txt *.sdf *.xml)</source>
        <translation>Listings (*.txt *.sdf *.xml)</translation>
    </message>
    <message>
        <source>%1 bestaat al.
Wilt u het vervangen?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewForm</name>
    <message>
        <source>Lisvert - overzicht</source>
        <translation>Lisvert - aperçu</translation>
    </message>
    <message>
        <source>De controle is mislukt: %1</source>
        <translation>Le contrôle a échoué : %1</translation>
    </message>
    <message>
        <source>Zoeken:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>btw-nummer of naam</source>
        <translation>numéro de TVA ou nom</translation>
    </message>
    <message>
        <source>Toont de aangevers en klanten waarvan het btw-nummer of de naam deze tekst bevat</source>
        <translation>Affiche les déclarants et les clients dont le numéro de TVA ou le nom contient ce texte</translation>
    </message>
    <message>
        <source>Afzendergegevens...</source>
        <translation>Expéditeur...</translation>
    </message>
    <message>
        <source>De afzendergegevens nakijken en verbeteren</source>
        <translation>Vérifier et corriger les données de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>VIES-controle...</source>
        <translation>Contrôle VIES...</translation>
    </message>
    <message>
        <source>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Vérifier les numéros de TVA belges des clients auprès de VIES, le service TVA de l&apos;Union européenne</translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Vérifier les numéros de TVA des clients auprès de VIES, le service TVA de l&apos;Union européenne</translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation>Toutes les déclarations et tous les clients dans un fichier CSV pour un tableur, dans l&apos;ordre de l&apos;aperçu</translation>
    </message>
    <message>
        <source>PDF-samenvatting...</source>
        <translation>Résumé PDF...</translation>
    </message>
    <message>
        <source>Een samenvatting van de indiening als PDF, voor het dossier</source>
        <translation>Un résumé du dépôt en PDF, pour le dossier</translation>
    </message>
    <message>
        <source>Sluiten</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Sera refusé</translation>
    </message>
    <message>
        <source>1 aangifte</source>
        <translation>1 déclaration</translation>
    </message>
    <message>
        <source>%1 aangiftes</source>
        <translation>%1 déclarations</translation>
    </message>
    <message>
        <source>1 klant ingelezen</source>
        <translation>1 client lu</translation>
    </message>
    <message>
        <source>%1 klanten ingelezen</source>
        <translation>%1 clients lus</translation>
    </message>
    <message>
        <source>1 valt weg (omzet &lt; 250,00)</source>
        <translation>1 non repris (chiffre d&apos;affaires &lt; 250,00)</translation>
    </message>
    <message>
        <source>%1 vallen weg (omzet &lt; 250,00)</source>
        <translation>%1 non repris (chiffre d&apos;affaires &lt; 250,00)</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>omzet %1</source>
        <translation>chiffre d&apos;affaires %1</translation>
    </message>
    <message>
        <source>btw %1</source>
        <translation>TVA %1</translation>
    </message>
    <message>
        <source>bedrag %1</source>
        <translation>montant %1</translation>
    </message>
    <message>
        <source>Problemen: de controle loopt...</source>
        <translation>Problèmes : contrôle en cours...</translation>
    </message>
    <message>
        <source>%1 van %2 aangiftes, %3 van %4 klanten getoond</source>
        <translation>%1 déclarations sur %2 et %3 clients sur %4 affichés</translation>
    </message>
    <message>
        <source>1 wordt geweigerd</source>
        <translation>1 entraîne un refus</translation>
    </message>
    <message>
        <source>%1 worden geweigerd</source>
        <translation>%1 entraînent un refus</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 à vérifier</translation>
    </message>
    <message>
        <source>Problemen: geen. INTERVAT zou deze indiening niet weigeren.</source>
        <translation>Problèmes : aucun. INTERVAT ne refuserait pas ce dépôt.</translation>
    </message>
    <message>
        <source>Problemen: %1. Kies een probleem om de aangifte of klant te tonen.</source>
        <translation>Problèmes : %1. Choisissez un problème pour afficher la déclaration ou le client.</translation>
    </message>
    <message>
        <source>Afzendergegevens bewaard.</source>
        <translation>Données de l&apos;expéditeur enregistrées.</translation>
    </message>
    <message>
        <source>Er zijn geen btw-nummers van klanten om na te kijken.</source>
        <translation>Il n&apos;y a aucun numéro de TVA de client à vérifier.</translation>
    </message>
    <message>
        <source>Overzicht als CSV bewaren</source>
        <translation>Enregistrer l&apos;aperçu en CSV</translation>
    </message>
    <message>
        <source>CSV-bestand (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 bewaard.</source>
        <translation>%1 enregistré.</translation>
    </message>
    <message>
        <source>Samenvatting als PDF bewaren</source>
        <translation>Enregistrer le résumé en PDF</translation>
    </message>
    <message>
        <source>PDF-bestand (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Btw-nummer aangever</source>
        <translation>Numéro de TVA du déclarant</translation>
    </message>
    <message>
        <source>Naam aangever</source>
        <translation>Nom du déclarant</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Btw-nummer klant</source>
        <translation>Numéro de TVA du client</translation>
    </message>
    <message>
        <source>Omzet</source>
        <translation>Chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>Montant TVA</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Verbeterde periode</source>
        <translation>Période rectifiée</translation>
    </message>
    <message>
        <source>Opgenomen</source>
        <translation>Repris</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nee, omzet onder 250,00</source>
        <translation>non, chiffre d&apos;affaires inférieur à 250,00</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>sera refusé</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>à vérifier</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
    <message>
        <source>Naam volgens VIES</source>
        <translation>Nom selon VIES</translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>valable</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>non valable</translation>
    </message>
    <message>
        <source>geen antwoord</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>niet na te vragen</source>
        <translation>non vérifiable</translation>
    </message>
    <message>
        <source>Samenvatting van de indiening</source>
        <translation>Résumé du dépôt</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Opgeslagen</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>nog niet in deze sessie (controlenummer bij opslaan: %1)</source>
        <translation>pas encore dans cette session (référence de contrôle à l&apos;enregistrement : %1)</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Controlenummer</source>
        <translation>Référence de contrôle</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Opgesteld op</source>
        <translation>Établi le</translation>
    </message>
    <message>
        <source>Problemen</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Aangiftes</source>
        <translation>Déclarations</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Vallen weg</source>
        <translation>Non repris</translation>
    </message>
    <message>
        <source>Totaal</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Klanten, omzet en btw-bedrag: wat in de listing komt. Klanten met een omzet onder 250,00 euro vallen weg.</source>
        <translation>Clients, chiffre d&apos;affaires et montant de TVA : ce qui est repris dans le listing. Les clients dont le chiffre d&apos;affaires est inférieur à 250,00 euros ne sont pas repris.</translation>
    </message>
    <message numerus="yes">
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation>
            <numerusform>... et %1 autre (voir l&apos;aperçu dans Lisvert).</numerusform>
            <numerusform>... et %1 autres (voir l&apos;aperçu dans Lisvert).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lisvert::TOverviewModel</name>
    <message>
        <source>Klantenlisting</source>
        <translation>Listing clients</translation>
    </message>
    <message>
        <source>Intracommunautaire opgave</source>
        <translation>Relevé intracommunautaire</translation>
    </message>
    <message>
        <source>1 valt weg</source>
        <translation>1 non repris</translation>
    </message>
    <message>
        <source>%1 vallen weg</source>
        <translation>%1 non repris</translation>
    </message>
    <message>
        <source>1 klant met een omzet onder 250,00 euro valt weg</source>
        <translation>1 client dont le chiffre d&apos;affaires est inférieur à 250,00 euros n&apos;est pas repris</translation>
    </message>
    <message>
        <source>%1 klanten met een omzet onder 250,00 euro vallen weg</source>
        <translation>%1 clients dont le chiffre d&apos;affaires est inférieur à 250,00 euros ne sont pas repris</translation>
    </message>
    <message numerus="yes">
        <source>%1 geweigerd</source>
        <translation>
            <numerusform>%1 refus</numerusform>
            <numerusform>%1 refus</numerusform>
        </translation>
    </message>
    <message>
        <source>1 probleem waarvoor INTERVAT de indiening weigert</source>
        <translation>1 problème pour lequel INTERVAT refuse le dépôt</translation>
    </message>
    <message>
        <source>%1 problemen waarvoor INTERVAT de indiening weigert</source>
        <translation>%1 problèmes pour lesquels INTERVAT refuse le dépôt</translation>
    </message>
    <message>
        <source>%1 nakijken</source>
        <translation>%1 à vérifier</translation>
    </message>
    <message>
        <source>1 punt om na te kijken</source>
        <translation>1 point à vérifier</translation>
    </message>
    <message>
        <source>%1 punten om na te kijken</source>
        <translation>%1 points à vérifier</translation>
    </message>
    <message>
        <source>valt weg (&lt; 250,00)</source>
        <translation>non repris (&lt; 250,00)</translation>
    </message>
    <message>
        <source>wordt geweigerd</source>
        <translation>sera refusé</translation>
    </message>
    <message>
        <source>nakijken</source>
        <translation>à vérifier</translation>
    </message>
    <message numerus="yes">
        <source>%1 geldig</source>
        <translation>
            <numerusform>%1 valable</numerusform>
            <numerusform>%1 valables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet geldig</source>
        <translation>
            <numerusform>%1 non valable</numerusform>
            <numerusform>%1 non valables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 zonder antwoord</source>
        <translation>
            <numerusform>%1 sans réponse</numerusform>
            <numerusform>%1 sans réponse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 niet na te vragen</source>
        <translation>
            <numerusform>%1 non vérifiable</numerusform>
            <numerusform>%1 non vérifiables</numerusform>
        </translation>
    </message>
    <message>
        <source>geldig</source>
        <translation>valable</translation>
    </message>
    <message>
        <source>geldig: %1</source>
        <translation>valable : %1</translation>
    </message>
    <message>
        <source>niet geldig</source>
        <translation>non valable</translation>
    </message>
    <message>
        <source>geen antwoord: %1</source>
        <translation>pas de réponse : %1</translation>
    </message>
    <message>
        <source>niet na te vragen: %1</source>
        <translation>non vérifiable : %1</translation>
    </message>
    <message>
        <source>VIES: %1</source>
        <translation>VIES : %1</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer; de lidstaat geeft geen naam.</source>
        <translation>VIES : %1 est un numéro de TVA valable ; l&apos;État membre ne communique pas de nom.</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer van %2.</source>
        <translation>VIES : %1 est un numéro de TVA valable, attribué à %2.</translation>
    </message>
    <message>
        <source>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</source>
        <translation>VIES : %1 n&apos;est pas un numéro de TVA valable. Vérifiez le numéro auprès du client.</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</source>
        <translation>Chiffre d&apos;affaires inférieur à 250,00 euros : ce client n&apos;est pas repris dans le listing.</translation>
    </message>
    <message>
        <source>De problemen staan in de lijst onder het overzicht.</source>
        <translation>Les problèmes figurent dans la liste sous l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Het aantal klanten dat in de aangifte komt</source>
        <translation>Le nombre de clients repris dans la déclaration</translation>
    </message>
    <message>
        <source>Bij een aangifte: de som van de klanten die erin komen</source>
        <translation>Pour une déclaration : le total des clients qui y sont repris</translation>
    </message>
    <message>
        <source>Bij een klant: de verbeterde periode</source>
        <translation>Pour un client : la période rectifiée</translation>
    </message>
    <message>
        <source>Het antwoord van VIES, de btw-dienst van de Europese Unie, over het btw-nummer van de klant</source>
        <translation>La réponse de VIES, le service TVA de l&apos;Union européenne, sur le numéro de TVA du client</translation>
    </message>
    <message>
        <source>Btw-nummer</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Période</translation>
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
        <translation>Chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>Btw-bedrag</source>
        <translation>Montant TVA</translation>
    </message>
    <message>
        <source>Bedrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Opmerking</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>VIES</source>
        <translation>VIES</translation>
    </message>
    <message>
        <source>%1
Details: %2</source>
        <translation>%1
Détails : %2</translation>
    </message>
</context>
<context>
    <name>lisvert::TProblemsModel</name>
    <message>
        <source>Wordt geweigerd</source>
        <translation>Sera refusé</translation>
    </message>
    <message>
        <source>Nakijken</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Afzender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Hele indiening</source>
        <translation>Tout le dépôt</translation>
    </message>
    <message>
        <source>Soort</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Aangifte</source>
        <translation>Déclaration</translation>
    </message>
    <message>
        <source>Klant</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Probleem</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>lisvert::TVNbrForm</name>
    <message>
        <source>Bezig met opzoeken…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Opnieuw opzoeken</source>
        <translation>&amp;Rechercher à nouveau</translation>
    </message>
    <message>
        <source>Gegevens Verzender</source>
        <translation>Données de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>BTW-nummer:</source>
        <translation>Numéro de TVA :</translation>
    </message>
    <message>
        <source>(de adresgegevens worden opgehaald via internet, indien mogelijk)</source>
        <translation>(l&apos;adresse est recherchée sur internet, si possible)</translation>
    </message>
    <message>
        <source>Naam:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Straat en nummer:</source>
        <translation>Rue et numéro :</translation>
    </message>
    <message>
        <source>Postcode en plaatsnaam:</source>
        <translation>Code postal et localité :</translation>
    </message>
    <message>
        <source>E-mailadres:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Telefoon:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Ongeldig BTW-nummer</source>
        <translation>Numéro de TVA non valable</translation>
    </message>
    <message>
        <source>(b.v. BE 0123.456.749)</source>
        <translation>(p. ex. BE 0123.456.749)</translation>
    </message>
    <message>
        <source>Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: naam@bedrijf.be, met alleen letters zonder accenten, cijfers, punten, streepjes en liggende streepjes.</source>
        <translation>L&apos;adresse e-mail n&apos;a pas la forme acceptée par INTERVAT : nom@entreprise.be, avec uniquement des lettres sans accents, des chiffres, des points, des traits d&apos;union et des traits de soulignement.</translation>
    </message>
    <message>
        <source>Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 cijfers, met vooraan eventueel een +. Spaties, punten, streepjes en haakjes mogen ertussen staan.</source>
        <translation>Le numéro de téléphone n&apos;a pas la forme acceptée par INTERVAT : 20 chiffres au plus, éventuellement précédés d&apos;un +. Des espaces, points, traits d&apos;union et parenthèses peuvent s&apos;intercaler.</translation>
    </message>
    <message>
        <source>Het e-mailadres mag niet leeg zijn.</source>
        <translation>L&apos;adresse e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Het telefoonnummer mag niet leeg zijn.</source>
        <translation>Le numéro de téléphone ne peut pas être vide.</translation>
    </message>
    <message>
        <source>VIES antwoordde niet op tijd; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES n&apos;a pas répondu à temps ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>Er kon geen beveiligde verbinding met VIES gemaakt worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>Aucune connexion sécurisée avec VIES n&apos;a pu être établie ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>Het antwoord van VIES kon niet gelezen worden; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>La réponse de VIES n&apos;a pas pu être lue ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>VIES is tijdelijk niet beschikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES est temporairement indisponible ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>L&apos;administration belge de la TVA ne répond pas à VIES pour le moment ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over enkele minuten opnieuw.</source>
        <translation>VIES reçoit trop de demandes pour le moment ; complétez vous-même le nom et l&apos;adresse ou réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>VIES aanvaardde de vraag over dit btw-nummer niet; vul naam en adres zelf in.</source>
        <translation>VIES n&apos;a pas accepté la demande concernant ce numéro de TVA ; complétez vous-même le nom et l&apos;adresse.</translation>
    </message>
    <message>
        <source>VIES antwoordde met een fout; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES a répondu par une erreur ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>VIES is niet bereikbaar; vul naam en adres zelf in of probeer het later opnieuw.</source>
        <translation>VIES n&apos;est pas joignable ; complétez vous-même le nom et l&apos;adresse ou réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>lisvert::TVatMaskEdit</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valeur non valable. Appuyez sur Échap pour abandonner les modifications</translation>
    </message>
</context>
</TS>
