<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FeedAddresses</name>
    <message>
        <source>Score bug: %1/overlay/scorebug.html</source>
        <translation>Incrustation: %1/overlay/scorebug.html</translation>
    </message>
    <message>
        <source>Board: %1/board.html</source>
        <translation>Tableau: %1/board.html</translation>
    </message>
</context>
<context>
    <name>FeedTab</name>
    <message>
        <source>&amp;Publish the match live</source>
        <translation>&amp;Publier le combat en direct</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(par défaut : %1)</translation>
    </message>
    <message>
        <source>&amp;Allow other computers</source>
        <translation>&amp;Autoriser d’autres ordinateurs</translation>
    </message>
    <message>
        <source>Off: only this computer can open the pages (127.0.0.1).</source>
        <translation>Désactivé : seul cet ordinateur peut ouvrir les pages (127.0.0.1).</translation>
    </message>
    <message>
        <source>Addresses for OBS or a browser:</source>
        <translation>Adresses pour OBS ou un navigateur :</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copies the selected address, or all of them.</source>
        <translation>Copie l’adresse sélectionnée, ou toutes.</translation>
    </message>
    <message>
        <source>Score bug: an OBS Browser source of 1920 × 1080. Board: any browser window, for a second screen or a lobby TV. The pages only show the match; nothing can change it through them.</source>
        <translation>Incrustation : une source navigateur OBS de 1920 × 1080. Tableau : n’importe quelle fenêtre de navigateur, pour un second écran ou une télévision dans le hall. Les pages ne font qu’afficher le combat ; rien ne peut le modifier par elles.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The match journal was damaged and a new one cannot be written (%1). The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Le journal du combat était endommagé et un nouveau ne peut pas être écrit (%1). Le tableau continue sans lui : un plantage ferait perdre le combat, et l’annulation est désactivée.</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started from the match as it stands; undo cannot go back before this.</source>
        <translation>Le journal du combat était endommagé (%1). Il a été mis de côté sous le nom %2 et un nouveau journal a commencé à partir du combat en l’état ; l’annulation ne peut pas revenir avant ce point.</translation>
    </message>
    <message>
        <source>The match journal stopped: %1. The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Le journal du combat s’est arrêté : %1. Le tableau continue sans lui : un plantage ferait perdre le combat, et l’annulation est désactivée.</translation>
    </message>
    <message>
        <source> The scoreboard runs without it: a crash would lose the match, and undo is off.</source>
        <translation> Le tableau fonctionne sans lui : un plantage ferait perdre le combat, et l’annulation est désactivée.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be made.</source>
        <translation>Le journal du combat ne peut pas être tenu : le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Another Tallymat is running and keeps the match journal.</source>
        <translation>Un autre Tallymat est en cours d’exécution et tient le journal du combat.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be written, or the disk is full.</source>
        <translation>Le journal du combat ne peut pas être tenu : le dossier %1 n’est pas accessible en écriture, ou le disque est plein.</translation>
    </message>
    <message>
        <source>it cannot be moved aside</source>
        <translation>il ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started; the last match could not be restored.</source>
        <translation>Le journal du combat était endommagé (%1). Il a été mis de côté sous le nom %2 et un nouveau journal a commencé ; le dernier combat n’a pas pu être restauré.</translation>
    </message>
    <message>
        <source>The file %1 was not a match journal of this Tallymat (%2). It was moved aside as %3 and a new journal started.</source>
        <translation>Le fichier %1 n’était pas un journal de combat de ce Tallymat (%2). Il a été mis de côté sous le nom %3 et un nouveau journal a commencé.</translation>
    </message>
    <message>
        <source>it was damaged (%1) and cannot be moved aside</source>
        <translation>il était endommagé (%1) et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>The match journal %1 cannot be written (%2): the disk may be full or the folder read-only.</source>
        <translation>Le journal du combat %1 ne peut pas être écrit (%2) : le disque est peut-être plein ou le dossier en lecture seule.</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>il appartient à un autre programme</translation>
    </message>
    <message>
        <source>it was written by another version of Tallymat</source>
        <translation>il a été écrit par une autre version de Tallymat</translation>
    </message>
    <message>
        <source>the folder does not allow a write-ahead log</source>
        <translation>le dossier n’autorise pas de journal d’écriture anticipée</translation>
    </message>
    <message>
        <source>The match in the journal could not be read (%1); the scoreboard starts on a fresh board.</source>
        <translation>Le combat du journal n’a pas pu être lu (%1) ; le tableau démarre vierge.</translation>
    </message>
    <message>
        <source>The match journal is no longer safe: it could not %1. Play goes on and a crash of the program loses nothing, but a power cut could lose the match, and the journal&apos;s log grows until this is put right.</source>
        <translation>Le journal du combat n’est plus sûr : il n’a pas pu %1. Le combat continue et un plantage du programme ne perd rien, mais une coupure de courant pourrait faire perdre le combat, et le log du journal grossit tant que ce n’est pas réglé.</translation>
    </message>
    <message>
        <source>open the journal file</source>
        <translation>ouvrir le fichier du journal</translation>
    </message>
    <message>
        <source>check the journal file&apos;s pages</source>
        <translation>vérifier les pages du fichier du journal</translation>
    </message>
    <message>
        <source>move the journal&apos;s log into the database</source>
        <translation>transférer le log du journal dans la base de données</translation>
    </message>
    <message>
        <source>write to the journal file</source>
        <translation>écrire dans le fichier du journal</translation>
    </message>
    <message>
        <source>Restored: match %1, period %2, %3</source>
        <extracomment>The splash&apos;s line on what a restart brought back: the match number, the period and the clock as the board shows them.</extracomment>
        <translation>Restauré : combat %1, période %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveFeed</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Not listening on port %1: %2</source>
        <translation>N’écoute pas sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Listening on %1:%2</source>
        <translation>À l’écoute sur %1:%2</translation>
    </message>
</context>
<context>
    <name>MatPublisher</name>
    <message>
        <source>Password of %1 on the broker %2:</source>
        <translation>Mot de passe de %1 sur le broker %2 :</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Le nom de l’événement</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Le tapis</translation>
    </message>
    <message>
        <source>Not publishing: %1</source>
        <translation>Pas de publication : %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Connected to %1: mat %2 of “%3”</source>
        <translation>Connecté à %1 : tapis %2 de « %3 »</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>Non connecté à %1 : %2</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1).</source>
        <translation>Le trousseau du système est inutilisable (%1).</translation>
    </message>
</context>
<context>
    <name>MatTile</name>
    <message>
        <source>No match yet</source>
        <translation>Pas encore de combat</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>Riding %1</source>
        <translation>Temps de contrôle %1</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Dernier : </translation>
    </message>
    <message>
        <source>Offline since </source>
        <translation>Hors ligne depuis </translation>
    </message>
    <message>
        <source>Mat </source>
        <translation>Tapis </translation>
    </message>
    <message>
        <source>Period %1    Riding %2</source>
        <translation>Période %1    Contrôle %2</translation>
    </message>
</context>
<context>
    <name>MatView</name>
    <message>
        <source>Match %1</source>
        <extracomment>The overview tile&apos;s last bout: &quot;Match 12 · 125 · Lions 5 – 3 Bears&quot;.</extracomment>
        <translation>Combat %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Blessure</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Saignement</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Tête/cou</translation>
    </message>
</context>
<context>
    <name>MqttBox</name>
    <message>
        <source>Tournament broker (MQTT)</source>
        <translation>Broker du tournoi (MQTT)</translation>
    </message>
    <message>
        <source>Publish this mat to the &amp;broker</source>
        <translation>Publier ce tapis sur le &amp;broker</translation>
    </message>
    <message>
        <source>&amp;TLS</source>
        <translation>&amp;TLS</translation>
    </message>
    <message>
        <source>the system&apos;s CA store</source>
        <translation>le magasin de CA du système</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>e.g. State Open 2026</source>
        <translation>p. ex. Open régional 2026</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>CA &amp;file:</source>
        <translation>&amp;Fichier CA :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>Év&amp;énement :</translation>
    </message>
    <message>
        <source>&amp;Mat:</source>
        <translation>&amp;Tapis :</translation>
    </message>
    <message>
        <source>Connection: Off</source>
        <translation>Connexion : désactivée</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Connexion : %1</translation>
    </message>
    <message>
        <source>Kept in the system keychain, never in the settings.</source>
        <translation>Conservé dans le trousseau du système, jamais dans les réglages.</translation>
    </message>
    <message>
        <source>Kept in the system keychain.</source>
        <translation>Conservé dans le trousseau du système.</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Le nom de l’événement</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Le tapis</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1): the password is asked for at each start and kept nowhere.</source>
        <translation>Le trousseau du système est inutilisable (%1) : le mot de passe est demandé à chaque démarrage et conservé nulle part.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Tournament broker</source>
        <translation>Broker du tournoi</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2 :</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>Non connecté à %1 : %2</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>NFHS (high school)</source>
        <translation>NFHS (lycée)</translation>
    </message>
    <message>
        <source>red and green</source>
        <translation>rouge et vert</translation>
    </message>
    <message>
        <source>NCAA (college)</source>
        <translation>NCAA (université)</translation>
    </message>
    <message>
        <source>UWW (freestyle, Greco-Roman, women)</source>
        <translation>UWW (libre, gréco-romaine, féminine)</translation>
    </message>
    <message>
        <source>red and blue</source>
        <translation>rouge et bleu</translation>
    </message>
    <message>
        <source>UWW, 2:00 periods (U15, U17, veterans)</source>
        <translation>UWW, périodes de 2:00 (U15, U17, vétérans)</translation>
    </message>
</context>
<context>
    <name>RuleSetSummary</name>
    <message>
        <source>injury</source>
        <translation>blessure</translation>
    </message>
    <message>
        <source>blood</source>
        <translation>saignement</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>récupération</translation>
    </message>
    <message>
        <source>head/neck</source>
        <translation>tête/cou</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The period lengths as set below. Every medical timer counts up, without a limit.</source>
        <translation>Les durées des périodes telles que réglées ci-dessous. Chaque chrono médical compte vers le haut, sans limite.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 per match</source>
        <translation>%1 par combat</translation>
    </message>
    <message>
        <source>%1 per incident</source>
        <translation>%1 par incident</translation>
    </message>
    <message>
        <source>%1 counts up</source>
        <translation>%1 compte vers le haut</translation>
    </message>
    <message>
        <source>%1 count up</source>
        <translation>%1 comptent vers le haut</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Riding-time point at %1 net.</source>
        <translation>Point de temps de contrôle à partir de %1 nets.</translation>
    </message>
    <message>
        <source>usual colours %1</source>
        <translation>couleurs habituelles : %1</translation>
    </message>
    <message>
        <source> </source>
        <comment>between sentences</comment>
        <translation> </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file
%1
is not an ordinary file, so Tallymat cannot save there.</source>
        <translation>Le fichier de réglages
%1
n’est pas un fichier ordinaire : Tallymat ne peut pas y enregistrer.</translation>
    </message>
    <message>
        <source>Tallymat could not save the settings to
%1
The folder may be read-only, or the disk full.</source>
        <translation>Tallymat n’a pas pu enregistrer les réglages dans
%1
Le dossier est peut-être en lecture seule, ou le disque plein.</translation>
    </message>
    <message>
        <source>The settings file
%1
is not an ordinary file. Tallymat starts with its default settings and cannot save changes there.</source>
        <translation>Le fichier de réglages
%1
n’est pas un fichier ordinaire. Tallymat démarre avec ses réglages par défaut et ne peut pas y enregistrer de modifications.</translation>
    </message>
</context>
<context>
    <name>Tallymat</name>
    <message>
        <source>Tournament broker</source>
        <translation>Broker du tournoi</translation>
    </message>
    <message>
        <source>Tallymat</source>
        <translation>Tallymat</translation>
    </message>
</context>
<context>
    <name>TopicLevel</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>%1 begins or ends with a space.</source>
        <translation>%1 commence ou se termine par une espace.</translation>
    </message>
    <message>
        <source>%1 may not contain &apos;%2&apos;.</source>
        <translation>%1 ne doit pas contenir « %2 ».</translation>
    </message>
    <message>
        <source>%1 may not contain control characters.</source>
        <translation>%1 ne doit pas contenir de caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>frmChooseKey</name>
    <message>
        <source>Choose Key</source>
        <translation>Choisir une touche</translation>
    </message>
    <message>
        <source>This key is already in use, please choose another.</source>
        <translation>Cette touche est déjà utilisée, veuillez en choisir une autre.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Press the key you would like to %1.</source>
        <translation>Appuyez sur la touche qui servira à %1.</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help file has been moved from its normal location.  Please reinstall the program.</source>
        <translation>Le fichier d’aide n’est plus à son emplacement habituel. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Tallymat Help</source>
        <translation>Aide de Tallymat</translation>
    </message>
    <message>
        <source>tallymathelpfile.rtf</source>
        <comment>file name</comment>
        <extracomment>The file name of the help document in this language, beside the English one.</extracomment>
        <translation>tallymathelpfile.fr.rtf</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>[No File Selected]</source>
        <translation>[Aucun fichier choisi]</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>LED Back Color:</source>
        <translation>Fond des LED :</translation>
    </message>
    <message>
        <source>LED Match Color:</source>
        <translation>Couleur LED du combat :</translation>
    </message>
    <message>
        <source>LED Time Color:</source>
        <translation>Couleur LED du temps :</translation>
    </message>
    <message>
        <source>Home Color:</source>
        <translation>Couleur domicile :</translation>
    </message>
    <message>
        <source>Visitor Color:</source>
        <translation>Couleur visiteur :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The changes apply until Tallymat closes.</source>
        <translation>Les modifications s’appliquent jusqu’à la fermeture de Tallymat.</translation>
    </message>
    <message>
        <source>%1 bouts written.</source>
        <translation>%1 combats écrits.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Live feed</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Export bouts…</source>
        <translation>Exporter les combats…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Buzzer Sound</source>
        <translation>Son de la sirène</translation>
    </message>
    <message>
        <source>Not a playable WAV file: the buzzer stays silent.</source>
        <translation>Pas un fichier WAV lisible : la sirène reste muette.</translation>
    </message>
    <message>
        <source>Reset Keys</source>
        <translation>Réinitialiser les touches</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
    <message>
        <source>Home Team Name:</source>
        <translation>Nom de l’équipe à domicile :</translation>
    </message>
    <message>
        <source>Guest Team Name:</source>
        <translation>Nom de l’équipe visiteuse :</translation>
    </message>
    <message>
        <source>Period Durations:</source>
        <translation>Durées des périodes :</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>Digit Type:</source>
        <translation>Type de chiffres :</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Takes effect at the next start of Tallymat.</source>
        <translation>Prend effet au prochain démarrage de Tallymat.</translation>
    </message>
    <message>
        <source>Rule Set:</source>
        <translation>Règlement :</translation>
    </message>
    <message>
        <source>Start / Stop Key:</source>
        <translation>Départ / arrêt :</translation>
    </message>
    <message>
        <source>start / stop the clock</source>
        <translation>démarrer / arrêter le chrono</translation>
    </message>
    <message>
        <source>Reset Clock Key:</source>
        <translation>Remise à zéro du chrono :</translation>
    </message>
    <message>
        <source>reset the clock</source>
        <translation>remettre le chrono à zéro</translation>
    </message>
    <message>
        <source>Reset Match Key:</source>
        <translation>Réinitialiser le combat :</translation>
    </message>
    <message>
        <source>reset the match</source>
        <translation>réinitialiser le combat</translation>
    </message>
    <message>
        <source>Increment Period Key:</source>
        <translation>Période suivante :</translation>
    </message>
    <message>
        <source>reset to next period</source>
        <translation>passer à la période suivante</translation>
    </message>
    <message>
        <source># Clear Key:</source>
        <translation># Effacer :</translation>
    </message>
    <message>
        <source>clear a number</source>
        <translation>effacer un nombre</translation>
    </message>
    <message>
        <source>Home Score +1:</source>
        <translation>Domicile +1 :</translation>
    </message>
    <message>
        <source>increment home score</source>
        <translation>ajouter un point à domicile</translation>
    </message>
    <message>
        <source>Visitor Score + 1:</source>
        <translation>Visiteur +1 :</translation>
    </message>
    <message>
        <source>increment visitor score</source>
        <translation>ajouter un point au visiteur</translation>
    </message>
    <message>
        <source>Buzzer Key:</source>
        <translation>Sirène :</translation>
    </message>
    <message>
        <source>sound the buzzer</source>
        <translation>faire retentir la sirène</translation>
    </message>
    <message>
        <source>Home Injury Time:</source>
        <translation>Blessure domicile :</translation>
    </message>
    <message>
        <source>start / stop the home injury time</source>
        <translation>démarrer / arrêter le temps de blessure à domicile</translation>
    </message>
    <message>
        <source>Guest Injury Time:</source>
        <translation>Blessure visiteur :</translation>
    </message>
    <message>
        <source>start / stop the guest injury time</source>
        <translation>démarrer / arrêter le temps de blessure du visiteur</translation>
    </message>
    <message>
        <source>Home Blood Time:</source>
        <translation>Saignement domicile :</translation>
    </message>
    <message>
        <source>start / stop the home blood time</source>
        <translation>démarrer / arrêter le temps de saignement à domicile</translation>
    </message>
    <message>
        <source>Guest Blood Time:</source>
        <translation>Saignement visiteur :</translation>
    </message>
    <message>
        <source>start / stop the guest blood time</source>
        <translation>démarrer / arrêter le temps de saignement du visiteur</translation>
    </message>
    <message>
        <source>Home Recovery Time:</source>
        <translation>Récupération domicile :</translation>
    </message>
    <message>
        <source>start / stop the home recovery time</source>
        <translation>démarrer / arrêter le temps de récupération à domicile</translation>
    </message>
    <message>
        <source>Guest Recovery Time:</source>
        <translation>Récupération visiteur :</translation>
    </message>
    <message>
        <source>start / stop the guest recovery time</source>
        <translation>démarrer / arrêter le temps de récupération du visiteur</translation>
    </message>
    <message>
        <source>Home Head/Neck Time:</source>
        <translation>Tête/cou domicile :</translation>
    </message>
    <message>
        <source>start / stop the home head and neck time</source>
        <translation>démarrer / arrêter le temps tête et cou à domicile</translation>
    </message>
    <message>
        <source>Guest Head/Neck Time:</source>
        <translation>Tête/cou visiteur :</translation>
    </message>
    <message>
        <source>start / stop the guest head and neck time</source>
        <translation>démarrer / arrêter le temps tête et cou du visiteur</translation>
    </message>
</context>
<context>
    <name>frmOverview</name>
    <message>
        <source>Tallymat overview – %1</source>
        <translation>Vue d’ensemble Tallymat – %1</translation>
    </message>
</context>
<context>
    <name>frmScoreboard</name>
    <message>
        <source>Match #</source>
        <translation>Combat n°</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Time Advantage</source>
        <translation>Avantage de temps</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Temps de combat</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Blessure</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Saignement</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Tête/cou</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue.</source>
        <translation>Cliquez pour continuer.</translation>
    </message>
    <message>
        <source>Press &apos; h &apos; on the scoreboard to view help.</source>
        <translation>Appuyez sur &apos; h &apos; au tableau pour l’aide.</translation>
    </message>
    <message>
        <source>By the Tallymat developers</source>
        <translation>Par les développeurs de Tallymat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
</TS>
