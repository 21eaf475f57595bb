<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>It is just a stupid game to help you killing time.<byte value="xd"/>Simply arrange the at least three same items into vertical or <byte value="xd"/>horizontal rows by swapping two adjacent ones. Enjoy!</source>
        <extracomment>The game&apos;s description in the About box, with its line breaks.</extracomment>
        <translation>Rien qu’un petit jeu idiot pour tuer le temps.<byte value="xd"/>Il suffit d’échanger deux pièces voisines pour en aligner<byte value="xd"/>au moins trois identiques, à la verticale ou à l’horizontale.<byte value="xd"/>Amusez-vous bien&#xa0;!</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Courriel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <extracomment>%1 is the years, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright © %1 %2.<byte value="xd"/>Tous droits réservés.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box.</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>CellSpeech</name>
    <message>
        <source>empty</source>
        <extracomment>A cell without an item.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, marked</source>
        <extracomment>%1 is an item&apos;s name; the item is about to vanish.</extracomment>
        <translation>%1, à éliminer</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>%1 is an item&apos;s name; the player picked it for a swap.</extracomment>
        <translation>%1, à échanger</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell as the screen reader speaks it: &quot;Row 3, column 5: blue star&quot;.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [--help | --version | SAVED_GAME.zdl]  Match-three puzzle game; keys and files in man 6 zandrel.</source>
        <extracomment>The --help line; %1 is the command&apos;s name. Keep the options, SAVED_GAME.zdl and &quot;man 6 zandrel&quot;.</extracomment>
        <translation>Utilisation&#xa0;: %1 [--help | --version | SAVED_GAME.zdl]  Jeu de réflexion où l’on aligne trois pièces&#xa0;; touches et fichiers dans man 6 zandrel.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>A refused command line; %1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1 : option inconnue « %2 »</translation>
    </message>
</context>
<context>
    <name>FaceName</name>
    <message>
        <source>Invalid face name.</source>
        <translation>Nom de thème non valide.</translation>
    </message>
</context>
<context>
    <name>FaceSet</name>
    <message>
        <source>&quot;%1&quot; doesn&apos;t exist.</source>
        <translation>«&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid bitmap: %2</source>
        <extracomment>%2 is the picture reader&apos;s own reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image valide&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>File access denied (it is a folder)</source>
        <translation>Accès au fichier refusé (c’est un dossier)</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>The reason a file cannot be written; %1 is a folder, %2 why it cannot be made.</extracomment>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>File access denied (it is not an ordinary file)</source>
        <translation>Accès au fichier refusé (ce n’est pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
</context>
<context>
    <name>KindNames</name>
    <message>
        <source>item %1</source>
        <extracomment>The spoken name of an item kind in a face set the game does not know.</extracomment>
        <translation>pièce %1</translation>
    </message>
    <message>
        <source>red round gem</source>
        <translation>gemme ronde rouge</translation>
    </message>
    <message>
        <source>orange emerald cut</source>
        <translation>gemme orange taille émeraude</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangle jaune</translation>
    </message>
    <message>
        <source>green lozenge</source>
        <translation>losange vert</translation>
    </message>
    <message>
        <source>cyan hexagon</source>
        <translation>hexagone cyan</translation>
    </message>
    <message>
        <source>blue classic jewel</source>
        <translation>brillant bleu</translation>
    </message>
    <message>
        <source>pink oval</source>
        <translation>ovale rose</translation>
    </message>
    <message>
        <source>white pentagon</source>
        <translation>pentagone blanc</translation>
    </message>
    <message>
        <source>red circle</source>
        <translation>cercle rouge</translation>
    </message>
    <message>
        <source>orange square</source>
        <translation>carré orange</translation>
    </message>
    <message>
        <source>green diamond</source>
        <translation>carreau vert</translation>
    </message>
    <message>
        <source>blue star</source>
        <translation>étoile bleue</translation>
    </message>
    <message>
        <source>pink cross</source>
        <translation>croix rose</translation>
    </message>
    <message>
        <source>white heart</source>
        <translation>cœur blanc</translation>
    </message>
</context>
<context>
    <name>Media</name>
    <message>
        <source>The MP3 decoder (mpg123) is not installed</source>
        <translation>Le décodeur MP3 (mpg123) n’est pas installé</translation>
    </message>
    <message>
        <source>The MP3 decoder cannot start</source>
        <translation>Le décodeur MP3 ne peut pas démarrer</translation>
    </message>
    <message>
        <source>The file is no MP3 music that can be played</source>
        <translation>Ce fichier n’est pas une musique MP3 lisible</translation>
    </message>
    <message>
        <source>Cannot open the music file %1: %2</source>
        <extracomment>%2 is the system&apos;s reason.</extracomment>
        <translation>Impossible d’ouvrir le fichier musical %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The MIDI file %1 is damaged</source>
        <translation>Le fichier MIDI %1 est endommagé</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Level %1 is completed.<byte value="xd"/><byte value="xd"/>Item disposed: %2<byte value="xd"/>Average: %3</source>
        <translation>Niveau %1 terminé&#xa0;!<byte value="xd"/><byte value="xd"/>Pièces éliminées&#xa0;: %2<byte value="xd"/>Moyenne&#xa0;: %3</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Congratulation! You just finished the last level of this game.</source>
        <translation>Partie terminée<byte value="xd"/><byte value="xd"/>Bravo&#xa0;! Vous avez fini le dernier niveau du jeu.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>No more possible move.</source>
        <translation>Partie terminée<byte value="xd"/><byte value="xd"/>Plus aucun coup possible.</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/><byte value="xd"/>Game stop by user.</source>
        <translation>Partie terminée<byte value="xd"/><byte value="xd"/>Vous avez abandonné.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to left.</source>
        <translation>Indice<byte value="xd"/><byte value="xd"/>Déplacez vers la gauche la pièce de la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to right.</source>
        <translation>Indice<byte value="xd"/><byte value="xd"/>Déplacez vers la droite la pièce de la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to top.</source>
        <translation>Indice<byte value="xd"/><byte value="xd"/>Déplacez vers le haut la pièce de la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <source>Hint<byte value="xd"/><byte value="xd"/>Move item at row %1 column %2 to bottom.</source>
        <translation>Indice<byte value="xd"/><byte value="xd"/>Déplacez vers le bas la pièce de la ligne %1, colonne %2.</translation>
    </message>
    <message numerus="yes">
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: %n tricky attacks.</source>
        <translation>
            <numerusform>Préparez-vous pour le niveau %1.<byte value="xd"/><byte value="xd"/>Attention&#xa0;: %n piège&#xa0;!</numerusform>
            <numerusform>Préparez-vous pour le niveau %1.<byte value="xd"/><byte value="xd"/>Attention&#xa0;: %n pièges&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Prepare for Level %1.<byte value="xd"/><byte value="xd"/>Warning: New item has arrived!</source>
        <translation>Préparez-vous pour le niveau %1.<byte value="xd"/><byte value="xd"/>Attention&#xa0;: une nouvelle pièce fait son entrée&#xa0;!</translation>
    </message>
    <message>
        <source>Prepare for Level %1.</source>
        <translation>Préparez-vous pour le niveau %1.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>No hints left in this level</source>
        <translation>Plus d’indice pour ce niveau</translation>
    </message>
    <message>
        <source>Tricky Change</source>
        <translation>Piège&#xa0;: pièce changée</translation>
    </message>
    <message>
        <source>Gotcha!</source>
        <translation>Piégé&#xa0;!</translation>
    </message>
    <message>
        <source>Tricky Swap</source>
        <translation>Piège&#xa0;: pièces échangées</translation>
    </message>
    <message>
        <source>Ha ha ha!</source>
        <translation>Ha ha ha&#xa0;!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Coup annulé</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Game Loaded</source>
        <translation>Partie chargée</translation>
    </message>
    <message>
        <source>Game Saved</source>
        <translation>Partie enregistrée</translation>
    </message>
    <message>
        <source>Items must be adjacent</source>
        <translation>Les pièces doivent être voisines</translation>
    </message>
    <message>
        <source>No row created</source>
        <translation>Aucun alignement formé</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BIEN</translation>
    </message>
    <message>
        <source>NICE</source>
        <translation>JOLI</translation>
    </message>
    <message>
        <source>GREAT</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>WONDERFUL</source>
        <translation>GÉNIAL</translation>
    </message>
    <message>
        <source>EXCELLENT</source>
        <translation>EXCELLENT</translation>
    </message>
    <message>
        <source>AMAZING</source>
        <translation>INCROYABLE</translation>
    </message>
    <message>
        <source>SPECTACULAR</source>
        <translation>SPECTACULAIRE</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3 - Tricky: %4</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Coups&#xa0;: %1 - Indices&#xa0;: %2 - Types&#xa0;: %3 - Pièges&#xa0;: %4</translation>
    </message>
    <message>
        <source>Posibility: %1 - Hint: %2 - Item: %3</source>
        <extracomment>The status line while playing: moves possible now, hints left in this level, kinds of item on the board.</extracomment>
        <translation>Coups&#xa0;: %1 - Indices&#xa0;: %2 - Types&#xa0;: %3</translation>
    </message>
    <message>
        <source>Press F2 to start</source>
        <translation>Appuyez sur F2 pour commencer</translation>
    </message>
</context>
<context>
    <name>UnwritableFiles</name>
    <message>
        <source>Zandrel cannot write to:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The game goes on; what belongs in the file is not saved, and the file stays as it was.</source>
        <extracomment>%1 is one line for each file: its path and why it cannot be written.</extracomment>
        <translation>Zandrel ne peut pas écrire dans&#xa0;:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le jeu continue&#xa0;; ce qui devait aller dans le fichier n’est pas enregistré, et le fichier reste tel qu’il était.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>One line of the notice of files that cannot be written: %1 is the file&apos;s path, %2 why it cannot be written (&quot;File access denied&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Zandrel</name>
    <message>
        <source>Zandrel needs a graphical desktop session (X11 or Wayland); none was found.</source>
        <translation>Zandrel a besoin d’une session de bureau graphique (X11 ou Wayland)&#xa0;; aucune n’a été trouvée.</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgFace</name>
    <message>
        <source>Face</source>
        <extracomment>Title of the dialog that chooses the face: the set of item pictures, not a person&apos;s face.</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Face na&amp;me:</source>
        <translation>&amp;Nom du thème&#xa0;:</translation>
    </message>
    <message>
        <source>Face name</source>
        <translation>Nom du thème</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <extracomment>Button: use the chosen face set and close.</extracomment>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Face</source>
        <translation>Ajouter un thème</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Edit Face</source>
        <translation>Modifier le thème</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgHighScores</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zandrel::TDlgNewHighScore</name>
    <message>
        <source>New High Score</source>
        <translation>Nouveau meilleur score</translation>
    </message>
    <message>
        <source>Please enter your &amp;name:</source>
        <translation>Entrez votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Congratulation!<byte value="xd"/>
<byte value="xd"/>
You make a new high score in position #%1.</source>
        <translation>Bravo&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Vous entrez dans les meilleurs scores à&#xa0;la&#xa0;place n°&#xa0;%1.</translation>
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
    <name>zandrel::TFormMain</name>
    <message>
        <source>Zandrel files (*.zdl)</source>
        <extracomment>File type filter of the Load and Save dialogs; keep &quot;(*.zdl)&quot;.</extracomment>
        <translation>Parties Zandrel (*.zdl)</translation>
    </message>
    <message>
        <source>Are you sure to start new game?</source>
        <translation>Voulez-vous vraiment commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Are you sure to suicide and stop the game?</source>
        <translation>Voulez-vous vraiment abandonner et arrêter la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Suicide</source>
        <extracomment>Command: give up the running game.</extracomment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Are you sure to load game from &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment charger la partie «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a saved game.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What the screen reader calls the board of 8 by 8 cells.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Heading of the gauge that fills as the level&apos;s swaps are made.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the panel with the game&apos;s command buttons.</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Heading of the panel with the option check boxes.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <extracomment>Command: start a new game.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>tooltip</comment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Suicide</source>
        <comment>tooltip</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>tooltip</comment>
        <translation>Charger</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>tooltip</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>tooltip</comment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Option check box: sound effects on or off.</extracomment>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>F&amp;ast Movement</source>
        <extracomment>Option check box: animations at double speed.</extracomment>
        <translation>Animation &amp;rapide</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>High Scores</source>
        <comment>tooltip</comment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <comment>tooltip</comment>
        <extracomment>Tooltip before the &quot;|&quot;; a longer hint after it. Keep the &quot;|&quot;.</extracomment>
        <translation>Quitter|Quitte le jeu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tooltip</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Command: take back the last swap.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>tooltip</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Face</source>
        <extracomment>Command: choose the face, i.e. the set of item pictures (a theme), not a person&apos;s face.</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Face</source>
        <comment>tooltip</comment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <extracomment>Option check box: background picture behind the board on or off.</extracomment>
        <translation>Image de &amp;fond</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Option check box: music on or off.</extracomment>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the screen reader calls the status line.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The high scores could not be read from &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire les meilleurs scores depuis «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your score earns a place in the high scores, but it cannot be kept:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;: %2<byte value="xd"/><byte value="xd"/>The place is shown until the game closes.</source>
        <extracomment>Shown when a game earns a high score that cannot be stored; %1 is the high-score file, %2 why it cannot be written.</extracomment>
        <translation>Votre score mérite une place parmi les meilleurs scores, mais il ne peut pas être conservé&#xa0;:<byte value="xd"/><byte value="xd"/>«&#xa0;%1&#xa0;»&#xa0;: %2<byte value="xd"/><byte value="xd"/>La place reste affichée jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The game could not be read from &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the saved game&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Impossible de lire la partie depuis «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
</TS>
