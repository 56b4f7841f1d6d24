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
</context>
<context>
    <name>lisvert::TMainForm</name>
    <message>
        <source>Klik om het overzicht te openen (%1)</source>
        <translation>Cliquez pour ouvrir l'aperçu (%1)</translation>
    </message>
    <message>
        <source>... en nog %1.</source>
        <translation>... et %1 autres.</translation>
    </message>
    <message>
        <source>&lt;p&gt;INTERVAT zal deze indiening weigeren:&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Kijk de problemen na in het overzicht, of sla toch op.&lt;/p&gt;</source>
        <translation>&lt;p&gt;INTERVAT refusera ce dépôt :&lt;/p&gt;&lt;p&gt;%1&lt;/p&gt;&lt;p&gt;Vérifiez les problèmes dans l'aperçu, ou enregistrez quand même.&lt;/p&gt;</translation>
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
        <translation>Vérifier et corriger les données de l'expéditeur</translation>
    </message>
    <message>
        <source>VIES-controle...</source>
        <translation>Contrôle VIES...</translation>
    </message>
    <message>
        <source>De Belgische btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Vérifier les numéros de TVA belges des clients auprès de VIES, le service TVA de l'Union européenne</translation>
    </message>
    <message>
        <source>De btw-nummers van de klanten nakijken bij VIES, de btw-dienst van de Europese Unie</source>
        <translation>Vérifier les numéros de TVA des clients auprès de VIES, le service TVA de l'Union européenne</translation>
    </message>
    <message>
        <source>CSV exporteren...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Alle aangiftes en klanten als CSV-bestand voor een rekenblad, in de volgorde van het overzicht</source>
        <translation>Toutes les déclarations et tous les clients dans un fichier CSV pour un tableur, dans l'ordre de l'aperçu</translation>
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
        <translation>1 non repris (chiffre d'affaires &lt; 250,00)</translation>
    </message>
    <message>
        <source>%1 vallen weg (omzet &lt; 250,00)</source>
        <translation>%1 non repris (chiffre d'affaires &lt; 250,00)</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>omzet %1</source>
        <translation>chiffre d'affaires %1</translation>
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
        <translation>Données de l'expéditeur enregistrées.</translation>
    </message>
    <message>
        <source>Er zijn geen btw-nummers van klanten om na te kijken.</source>
        <translation>Il n'y a aucun numéro de TVA de client à vérifier.</translation>
    </message>
    <message>
        <source>VIES-controle gestopt; %1 van %2 btw-nummers nagekeken</source>
        <translation>Contrôle VIES arrêté ; %1 numéros de TVA sur %2 vérifiés</translation>
    </message>
    <message>
        <source>VIES-controle van %1 btw-nummers</source>
        <translation>Contrôle VIES de %1 numéros de TVA</translation>
    </message>
    <message>
        <source>%1 geldig</source>
        <translation>%1 valable(s)</translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation>%1 non valable(s)</translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation>%1 sans réponse</translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation>%1 non vérifiable(s)</translation>
    </message>
    <message>
        <source>Overzicht als CSV bewaren</source>
        <translation>Enregistrer l'aperçu en CSV</translation>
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
        <translation>Chiffre d'affaires</translation>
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
        <translation>non, chiffre d'affaires inférieur à 250,00</translation>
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
        <translation>pas encore dans cette session (référence de contrôle à l'enregistrement : %1)</translation>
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
        <translation>Clients, chiffre d'affaires et montant de TVA : ce qui est repris dans le listing. Les clients dont le chiffre d'affaires est inférieur à 250,00 euros ne sont pas repris.</translation>
    </message>
    <message>
        <source>... en nog %1 (zie het overzicht in Lisvert).</source>
        <translation>... et %1 autres (voir l'aperçu dans Lisvert).</translation>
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
        <translation>1 client dont le chiffre d'affaires est inférieur à 250,00 euros n'est pas repris</translation>
    </message>
    <message>
        <source>%1 klanten met een omzet onder 250,00 euro vallen weg</source>
        <translation>%1 clients dont le chiffre d'affaires est inférieur à 250,00 euros ne sont pas repris</translation>
    </message>
    <message>
        <source>%1 geweigerd</source>
        <translation>%1 refus</translation>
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
    <message>
        <source>%1 geldig</source>
        <translation>%1 valable(s)</translation>
    </message>
    <message>
        <source>%1 niet geldig</source>
        <translation>%1 non valable(s)</translation>
    </message>
    <message>
        <source>%1 zonder antwoord</source>
        <translation>%1 sans réponse</translation>
    </message>
    <message>
        <source>%1 niet na te vragen</source>
        <translation>%1 non vérifiable(s)</translation>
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
        <translation>VIES : %1 est un numéro de TVA valable ; l'État membre ne communique pas de nom.</translation>
    </message>
    <message>
        <source>VIES: %1 is een geldig btw-nummer van %2.</source>
        <translation>VIES : %1 est un numéro de TVA valable, attribué à %2.</translation>
    </message>
    <message>
        <source>VIES: %1 is geen geldig btw-nummer. Kijk het nummer na bij de klant.</source>
        <translation>VIES : %1 n'est pas un numéro de TVA valable. Vérifiez le numéro auprès du client.</translation>
    </message>
    <message>
        <source>buiten bereik</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Omzet onder 250,00 euro: deze klant wordt niet in de listing opgenomen.</source>
        <translation>Chiffre d'affaires inférieur à 250,00 euros : ce client n'est pas repris dans le listing.</translation>
    </message>
    <message>
        <source>De problemen staan in de lijst onder het overzicht.</source>
        <translation>Les problèmes figurent dans la liste sous l'aperçu.</translation>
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
        <translation>La réponse de VIES, le service TVA de l'Union européenne, sur le numéro de TVA du client</translation>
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
        <translation>Chiffre d'affaires</translation>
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
</TS>
