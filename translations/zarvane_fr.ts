<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Boxes</name>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The Computer has exceeded the mazimum of 18<byte value="xd"/>Dominos and does not have one equal to either<byte value="xd"/>of the two target Dominos on the Screen.  It is now<byte value="xd"/>your turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>L&apos;ordinateur a dépassé le maximum de 18<byte value="xd"/>dominos et n&apos;en a aucun qui aille sur l&apos;un<byte value="xd"/>des deux bouts de la chaîne. C&apos;est maintenant<byte value="xd"/>à vous de jouer…<byte value="xd"/></translation>
    </message>
    <message>
        <source>The Computer Exceeded 18 Dominos..</source>
        <translation>L&apos;ordinateur a dépassé 18 dominos</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>You have exceeded the maximum of 18<byte value="xd"/>Dominos.  It is now the Computer&apos;s<byte value="xd"/>turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Vous avez dépassé le maximum de 18<byte value="xd"/>dominos. C&apos;est maintenant à l&apos;ordinateur<byte value="xd"/>de jouer…<byte value="xd"/></translation>
    </message>
    <message>
        <source>You are only allowed 18 Dominos</source>
        <translation>Pas plus de 18 dominos en main</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>A Novice Player.  The Computer will not present much of a challenge to %1.</source>
        <translation>Joueur débutant. L&apos;ordinateur ne donnera pas beaucoup de fil à retordre à %1.</translation>
    </message>
    <message>
        <source>An Expert Player.  The Computer will provide fierce competition to %1.</source>
        <translation>Joueur expert. L&apos;ordinateur sera un adversaire redoutable pour %1.</translation>
    </message>
    <message>
        <source>%1 and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the largest value will start the next Game.</source>
        <translation>%1 et l&apos;ordinateur piochent chacun un domino, et celui qui tire le domino le plus fort commence la partie suivante.</translation>
    </message>
    <message>
        <source>The Winner of the Game will place the Set Domino on the Next Game.</source>
        <translation>Le gagnant de la partie pose le premier domino de la partie suivante.</translation>
    </message>
    <message>
        <source>Check this Box if You want to record Today&apos;s Wins and Losses.  The Game History of the individual Player can be viewed by a Menu selection.</source>
        <translation>Cochez cette case pour garder la trace des parties gagnées et perdues aujourd&apos;hui. L&apos;historique de chaque joueur s&apos;affiche depuis le menu.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save the Present Game</source>
        <translation>Enregistrer la partie en cours</translation>
    </message>
    <message>
        <source>Open the Previous Game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>All Files (*.txt*) | *.txt</source>
        <translation>Tous les fichiers (*.txt*) | *.txt</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>La partie n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist yet.<byte value="xd"/>Save the game there all the same?</source>
        <translation>%1 est un lien vers un fichier qui n&apos;existe pas encore.<byte value="xd"/>Enregistrer quand même la partie à cet endroit&#xa0;?</translation>
    </message>
    <message>
        <source>this game cannot be saved as it stands: %1</source>
        <translation>cette partie ne peut pas être enregistrée en l&apos;état&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ties in the draw for who plays first had taken every domino of this game from the boneyard.<byte value="xd"/>The dominoes are dealt afresh.</source>
        <translation>À force d&apos;égalités au tirage pour savoir qui commence, la pioche s&apos;est vidée.<byte value="xd"/>Les dominos sont redistribués.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a saved game: %2.</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme partie enregistrée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s Game History..</source>
        <translation>Historique des parties de %1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be read: %2.</source>
        <translation>Le fichier d&apos;historique %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1,  Your game history is:<byte value="xd"/><byte value="xd"/>Date of Play       Games Won        Games Lost<byte value="xd"/></source>
        <translation>%1, voici votre historique&#xa0;:<byte value="xd"/><byte value="xd"/>Date de jeu        Gagnées          Perdues<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier day is not shown)<byte value="xd"/></source>
        <translation>  (%1 jour plus ancien n&apos;est pas affiché)<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier days are not shown)<byte value="xd"/></source>
        <translation>  (%1 jours plus anciens ne sont pas affichés)<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 line of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>%1 ligne du fichier n&apos;a pas pu être lue.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 lines of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>%1 lignes du fichier n&apos;ont pas pu être lues.<byte value="xd"/></translation>
    </message>
    <message>
        <source>it has reached the limit of %1 MiB a history may hold, and %2</source>
        <translation>il a atteint la taille maximale d&apos;un historique (%1&#xa0;Mio), et %2</translation>
    </message>
    <message>
        <source>Today&apos;s games could not be recorded in %1: %2.</source>
        <translation>Les parties du jour n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and a new history holds today&apos;s games.</source>
        <translation>L&apos;historique %1 avait atteint la taille maximale d&apos;un historique (%2&#xa0;Mio). Il est conservé tel quel dans %3, et un nouvel historique reçoit les parties du jour.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and the next day recorded starts a new one.</source>
        <translation>L&apos;historique %1 avait atteint la taille maximale d&apos;un historique (%2&#xa0;Mio). Il est conservé tel quel dans %3, et le prochain jour enregistré commencera un nouvel historique.</translation>
    </message>
    <message>
        <source>the moment of play</source>
        <translation>le moment de la partie</translation>
    </message>
    <message>
        <source>the player&apos;s name</source>
        <translation>le nom du joueur</translation>
    </message>
    <message>
        <source>the places of the player&apos;s hand</source>
        <translation>les places de la main du joueur</translation>
    </message>
    <message>
        <source>the places of the computer&apos;s hand</source>
        <translation>les places de la main de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the dominoes on the left of the line of play</source>
        <translation>les dominos à gauche de la chaîne</translation>
    </message>
    <message>
        <source>the dominoes on the right of the line of play</source>
        <translation>les dominos à droite de la chaîne</translation>
    </message>
    <message>
        <source>the domino the player laid last</source>
        <translation>le dernier domino posé par le joueur</translation>
    </message>
    <message>
        <source>the domino the computer laid last</source>
        <translation>le dernier domino posé par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>where the left end lies across the play field</source>
        <translation>la position en largeur du bout gauche sur la table</translation>
    </message>
    <message>
        <source>where the left end lies down the play field</source>
        <translation>la position en hauteur du bout gauche sur la table</translation>
    </message>
    <message>
        <source>where the right end lies across the play field</source>
        <translation>la position en largeur du bout droit sur la table</translation>
    </message>
    <message>
        <source>where the right end lies down the play field</source>
        <translation>la position en hauteur du bout droit sur la table</translation>
    </message>
    <message>
        <source>the player&apos;s draw for who starts</source>
        <translation>le tirage du joueur pour savoir qui commence</translation>
    </message>
    <message>
        <source>the computer&apos;s draw for who starts</source>
        <translation>le tirage de l&apos;ordinateur pour savoir qui commence</translation>
    </message>
    <message>
        <source>whether the winner starts the next game</source>
        <translation>si le gagnant commence la partie suivante</translation>
    </message>
    <message>
        <source>the player&apos;s score</source>
        <translation>le score du joueur</translation>
    </message>
    <message>
        <source>the computer&apos;s score</source>
        <translation>le score de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the computer&apos;s place in its hand</source>
        <translation>la place de l&apos;ordinateur dans sa main</translation>
    </message>
    <message>
        <source>whether the player passed</source>
        <translation>si le joueur a boudé</translation>
    </message>
    <message>
        <source>whether the computer passed</source>
        <translation>si l&apos;ordinateur a boudé</translation>
    </message>
    <message>
        <source>where a domino was last drawn</source>
        <translation>l&apos;endroit où le dernier domino a été pioché</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal</source>
        <translation>si le joueur a reçu ses sept dominos</translation>
    </message>
    <message>
        <source>whether the computer holds all seven of the deal</source>
        <translation>si l&apos;ordinateur a reçu ses sept dominos</translation>
    </message>
    <message>
        <source>whether today&apos;s games are recorded</source>
        <translation>si les parties du jour sont enregistrées</translation>
    </message>
    <message>
        <source>whether the computer plays as an expert</source>
        <translation>si l&apos;ordinateur joue en expert</translation>
    </message>
    <message>
        <source>the player&apos;s hand</source>
        <translation>la main du joueur</translation>
    </message>
    <message>
        <source>the computer&apos;s hand</source>
        <translation>la main de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the boneyard</source>
        <translation>la pioche</translation>
    </message>
    <message>
        <source>the left of the line of play</source>
        <translation>la gauche de la chaîne</translation>
    </message>
    <message>
        <source>the right of the line of play</source>
        <translation>la droite de la chaîne</translation>
    </message>
    <message>
        <source>the counts</source>
        <translation>les nombres de dominos</translation>
    </message>
    <message>
        <source>the ends of the line of play, the draws for who starts and the scores</source>
        <translation>les bouts de la chaîne, les tirages pour savoir qui commence et les scores</translation>
    </message>
    <message>
        <source>the turn&apos;s flags</source>
        <translation>l&apos;état du tour</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>les options</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, rangée %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>line %1, item %2 (%3)</source>
        <translation>ligne %1, élément %2 (%3)</translation>
    </message>
    <message>
        <source>line %1 (%2) holds fewer than the %3 items it should</source>
        <translation>la ligne %1 (%2) a moins que les %3 éléments attendus</translation>
    </message>
    <message>
        <source>%1 should be a whole number but holds %2</source>
        <translation>%1 devrait être un nombre entier mais contient %2</translation>
    </message>
    <message>
        <source>%1 should be a number but holds %2</source>
        <translation>%1 devrait être un nombre mais contient %2</translation>
    </message>
    <message>
        <source>%1 should be True or False but holds %2</source>
        <translation>%1 devrait valoir True ou False mais contient %2</translation>
    </message>
    <message>
        <source>%1 holds characters no text of the game has</source>
        <translation>%1 contient des caractères qu&apos;aucun texte du jeu n&apos;emploie</translation>
    </message>
    <message>
        <source>%1 holds %2, outside %3 to %4</source>
        <translation>%1 contient %2, en dehors de l&apos;intervalle %3 à %4</translation>
    </message>
    <message>
        <source>%1: %2 and %3 are neither a domino nor an emptied place</source>
        <translation>%1&#xa0;: %2 et %3 ne sont ni un domino ni une place vidée</translation>
    </message>
    <message>
        <source>%1 holds %2 where its own number belongs</source>
        <translation>%1 contient %2 là où doit figurer son propre numéro</translation>
    </message>
    <message>
        <source>%1 does not match the open end of the row before it</source>
        <translation>%1 ne correspond pas au bout libre de la rangée précédente</translation>
    </message>
    <message>
        <source>the game was saved in a turn of play, but no set domino has been laid</source>
        <translation>la partie a été enregistrée en cours de jeu, mais aucun premier domino n&apos;a été posé</translation>
    </message>
    <message>
        <source>one side of the line of play holds dominoes and the other none</source>
        <translation>un côté de la chaîne a des dominos et l&apos;autre aucun</translation>
    </message>
    <message>
        <source>the two sides of the line of play do not start with the same set domino</source>
        <translation>les deux côtés de la chaîne ne partent pas du même premier domino</translation>
    </message>
    <message>
        <source>%1 holds %2, which is already elsewhere in the game</source>
        <translation>%1 contient %2, qui se trouve déjà ailleurs dans la partie</translation>
    </message>
    <message>
        <source>the domino %1 is nowhere in the game</source>
        <translation>le domino %1 ne se trouve nulle part dans la partie</translation>
    </message>
    <message>
        <source>%1 is empty in the middle of the deal</source>
        <translation>%1 est vide en pleine distribution</translation>
    </message>
    <message>
        <source>%1 is %2, but the hand&apos;s pips add up to %3</source>
        <translation>%1 vaut %2, mais les points de la main font %3</translation>
    </message>
    <message>
        <source>both sides drew dominoes of the same value for who starts, so neither side can start the deal</source>
        <translation>les deux joueurs ont tiré des dominos de même valeur pour savoir qui commence, donc aucun ne peut commencer la distribution</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places during the deal, where it always has 7</source>
        <translation>la main de l&apos;ordinateur a %1 places pendant la distribution, alors qu&apos;elle en a toujours 7</translation>
    </message>
    <message>
        <source>the player holds more than 7 dominoes during the deal</source>
        <translation>le joueur a plus de 7 dominos pendant la distribution</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal does not agree with the %1 dominoes in the player&apos;s hand</source>
        <translation>l&apos;indication que le joueur a reçu ses sept dominos ne concorde pas avec les %1 dominos de sa main</translation>
    </message>
    <message>
        <source>the player has drawn before the computer, which starts</source>
        <translation>le joueur a pioché avant l&apos;ordinateur, alors que l&apos;ordinateur commence</translation>
    </message>
    <message>
        <source>the computer has drawn before the player, who starts</source>
        <translation>l&apos;ordinateur a pioché avant le joueur, alors que le joueur commence</translation>
    </message>
    <message>
        <source>the set domino is awaited before both sides hold seven</source>
        <translation>le premier domino est attendu avant que chacun ait ses sept dominos</translation>
    </message>
    <message>
        <source>the set domino is awaited from the player, but the computer starts</source>
        <translation>le premier domino est attendu du joueur, mais c&apos;est l&apos;ordinateur qui commence</translation>
    </message>
    <message>
        <source>the player&apos;s hand is empty, so the game is over</source>
        <translation>la main du joueur est vide, la partie est donc finie</translation>
    </message>
    <message>
        <source>the computer&apos;s hand is empty, so the game is over</source>
        <translation>la main de l&apos;ordinateur est vide, la partie est donc finie</translation>
    </message>
    <message>
        <source>the boneyard holds %1 dominoes during play, but the deal leaves at most %2 there</source>
        <translation>la pioche contient %1 dominos en cours de partie, mais la distribution en laisse au plus %2</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 domino and the computer passes only when it is empty</source>
        <translation>la partie indique que l&apos;ordinateur a boudé, mais la pioche contient %1 domino et l&apos;ordinateur ne boude que lorsqu&apos;elle est vide</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 dominoes and the computer passes only when it is empty</source>
        <translation>la partie indique que l&apos;ordinateur a boudé, mais la pioche contient %1 dominos et l&apos;ordinateur ne boude que lorsqu&apos;elle est vide</translation>
    </message>
    <message>
        <source>a side holds its seven dominoes before the draw for who plays first</source>
        <translation>un joueur a déjà ses sept dominos avant le tirage pour savoir qui commence</translation>
    </message>
    <message>
        <source>the player&apos;s hand has %1 places before the draw for who plays first, where it has 0 or 1</source>
        <translation>la main du joueur a %1 places avant le tirage pour savoir qui commence, alors qu&apos;elle en a 0 ou 1</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places before the draw for who plays first, where it always has 7</source>
        <translation>la main de l&apos;ordinateur a %1 places avant le tirage pour savoir qui commence, alors qu&apos;elle en a toujours 7</translation>
    </message>
    <message>
        <source>the game was saved at a moment in the middle of a sequence, where no game is ever saved</source>
        <translation>la partie a été enregistrée au milieu d&apos;un enchaînement, où aucune partie n&apos;est jamais enregistrée</translation>
    </message>
    <message>
        <source>the game says both sides have passed, so the game is blocked and over</source>
        <translation>la partie indique que les deux joueurs ont boudé, la partie est donc bloquée et finie</translation>
    </message>
    <message>
        <source>the line of play holds dominoes before the set domino has been laid</source>
        <translation>la chaîne contient des dominos alors que le premier domino n&apos;a pas été posé</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it holds %1 line, fewer than any saved game</source>
        <translation>il ne contient que %1 ligne, moins que toute partie enregistrée</translation>
    </message>
    <message>
        <source>it holds %1 lines, fewer than any saved game</source>
        <translation>il ne contient que %1 lignes, moins que toute partie enregistrée</translation>
    </message>
    <message>
        <source>%1 holds %2, which is no moment of play</source>
        <translation>%1 contient %2, qui n&apos;est pas un moment de la partie</translation>
    </message>
    <message>
        <source>%1 is no domino</source>
        <translation>%1 n&apos;est pas un domino</translation>
    </message>
    <message>
        <source>it holds %1 lines, but the counts in line 1 call for %2</source>
        <translation>il contient %1 lignes, mais les nombres de la ligne 1 en demandent %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1, Click on any Domino in the BoneYard to see who Plays First..</source>
        <translation>%1, cliquez sur un domino de la pioche pour savoir qui commence.</translation>
    </message>
    <message>
        <source>%1&apos;s Score is %2</source>
        <translation>Tirage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score is %1</source>
        <translation>Tirage de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking....</source>
        <translation>%1, l&apos;ordinateur réfléchit…</translation>
    </message>
    <message>
        <source>The Computer has the Highest Domino, and will Start the Game..</source>
        <translation>L&apos;ordinateur a le domino le plus fort et commence la partie.</translation>
    </message>
    <message>
        <source>%1 has the Highest Domino, and will Start the Game..</source>
        <translation>%1 a le domino le plus fort et commence la partie.</translation>
    </message>
    <message>
        <source>%1, You Tied with the Computer, Reselect another Domino</source>
        <translation>%1, égalité avec l&apos;ordinateur&#xa0;: choisissez un autre domino</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos in the BoneYard..</source>
        <translation>%1, cliquez sur 7 dominos dans la pioche.</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos from the BoneYard..</source>
        <translation>%1, piochez 7 dominos en cliquant dans la pioche.</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Domino in the BoneYard..</source>
        <translation>%1, cliquez encore sur %2 domino dans la pioche.</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Dominos in the BoneYard..</source>
        <translation>%1, cliquez encore sur %2 dominos dans la pioche.</translation>
    </message>
    <message>
        <source>The Computer&apos;s Turn to Play....</source>
        <translation>À l&apos;ordinateur de jouer…</translation>
    </message>
    <message>
        <source>The Computer will Select 7 Dominos from the BoneYard</source>
        <translation>L&apos;ordinateur va prendre 7 dominos dans la pioche</translation>
    </message>
    <message>
        <source>%1, The Computer will Draw 7 Dominos from the BoneYard..</source>
        <translation>%1, l&apos;ordinateur va piocher 7 dominos.</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Domino from the BoneYard</source>
        <translation>L&apos;ordinateur va piocher encore %1 domino</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Dominos from the BoneYard</source>
        <translation>L&apos;ordinateur va piocher encore %1 dominos</translation>
    </message>
    <message>
        <source>%1, Click on any Domino you wish to be played as the Set Domino..</source>
        <translation>%1, cliquez sur le domino que vous voulez poser en premier.</translation>
    </message>
    <message>
        <source>The Computer will now select a Domino to be used as the Set Domino..</source>
        <translation>L&apos;ordinateur va maintenant choisir le premier domino à poser.</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Domios</source>
        <translation>%1, cliquez avec le bouton gauche sur l&apos;un de vos dominos</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Dominos..</source>
        <translation>%1, cliquez avec le bouton gauche sur l&apos;un de vos dominos.</translation>
    </message>
    <message>
        <source>%1,  Click the Left Mouse on one of your Dominos...</source>
        <translation>%1, cliquez avec le bouton gauche sur l&apos;un de vos dominos…</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking..</source>
        <translation>%1, l&apos;ordinateur réfléchit…</translation>
    </message>
    <message>
        <source>%1, It&apos;s Your Turn, The Computer Can&apos;t Play..</source>
        <translation>%1, à vous de jouer&#xa0;: l&apos;ordinateur boude.</translation>
    </message>
    <message>
        <source>%1, Click on the corresponding Domino in the Play Field..</source>
        <translation>%1, cliquez sur le domino correspondant sur la table.</translation>
    </message>
    <message>
        <source>%1, Wrong Selection, try again......</source>
        <translation>%1, ce domino ne va pas, essayez encore…</translation>
    </message>
    <message>
        <source>%1, Wrong Selection....</source>
        <translation>%1, ce domino ne va pas…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>%1&apos;s Score=%2</source>
        <translation>Score de %1=%2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=%1</source>
        <translation>Score de l&apos;ordinateur=%1</translation>
    </message>
    <message>
        <source>Computer&apos;sScore=%1</source>
        <translation>Score de l&apos;ordinateur=%1</translation>
    </message>
    <message>
        <source>Games Won=%1</source>
        <translation>Parties gagnées=%1</translation>
    </message>
    <message>
        <source>Games Lost=%1</source>
        <translation>Parties perdues=%1</translation>
    </message>
    <message>
        <source>Player&apos;s Score=</source>
        <translation>Score du joueur=</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=</source>
        <translation>Score de l&apos;ordinateur=</translation>
    </message>
    <message>
        <source>Games Won=</source>
        <translation>Parties gagnées=</translation>
    </message>
    <message>
        <source>Games Lost=</source>
        <translation>Parties perdues=</translation>
    </message>
    <message>
        <source>%1&apos;s Dominos</source>
        <translation>Dominos de %1</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a file</source>
        <translation>son fichier de verrou %1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a file</source>
        <translation>son fichier de verrou %1 est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>its lock file %1 is a socket, not a file</source>
        <translation>son fichier de verrou %1 est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>its lock file %1 is a device, not a file</source>
        <translation>son fichier de verrou %1 est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>son fichier de verrou %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder %1 is owned by user %2</source>
        <translation>le dossier %1 appartient à l&apos;utilisateur %2</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>le dossier %1 est modifiable par d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users through its access control list</source>
        <translation>le dossier %1 est modifiable par d&apos;autres utilisateurs par sa liste de contrôle d&apos;accès</translation>
    </message>
    <message>
        <source>the folder %1 is writable by the group %2</source>
        <translation>le dossier %1 est modifiable par le groupe %2</translation>
    </message>
    <message>
        <source>the link %1 is owned by user %2, and links of other users are not followed</source>
        <translation>le lien %1 appartient à l&apos;utilisateur %2, et les liens d&apos;autres utilisateurs ne sont pas suivis</translation>
    </message>
    <message>
        <source>the current folder cannot be found (%1)</source>
        <translation>le dossier courant est introuvable (%1)</translation>
    </message>
    <message>
        <source>the folder / cannot be examined (%1)</source>
        <translation>le dossier / ne peut pas être examiné (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be examined (%2)</source>
        <translation>le dossier %1 ne peut pas être examiné (%2)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>le dossier %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be kept private (%2)</source>
        <translation>le dossier %1 ne peut pas rester privé (%2)</translation>
    </message>
    <message>
        <source>the links on the way to the folder %1 go round in a circle</source>
        <translation>les liens menant au dossier %1 tournent en rond</translation>
    </message>
    <message>
        <source>the link %1 cannot be read (%2)</source>
        <translation>le lien %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>il ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop gros</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it was replaced while it was being opened</source>
        <translation>il a été remplacé pendant son ouverture</translation>
    </message>
    <message>
        <source>its link cannot be read (%1)</source>
        <translation>son lien ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>its links go round in a circle</source>
        <translation>ses liens tournent en rond</translation>
    </message>
    <message>
        <source>the file may not be written (%1)</source>
        <translation>le fichier n&apos;est pas autorisé en écriture (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>le fichier ne peut pas être examiné (%1)</translation>
    </message>
    <message>
        <source>the file was replaced while it was being saved</source>
        <translation>le fichier a été remplacé pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>no file can be made in its folder (%1)</source>
        <translation>aucun fichier ne peut être créé dans son dossier (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>l&apos;écriture a échoué (%1)</translation>
    </message>
    <message>
        <source>the file&apos;s permissions could not be kept (%1)</source>
        <translation>les droits du fichier n&apos;ont pas pu être conservés (%1)</translation>
    </message>
    <message>
        <source>the file could not be flushed to the disk (%1)</source>
        <translation>le fichier n&apos;a pas pu être écrit jusqu&apos;au disque (%1)</translation>
    </message>
    <message>
        <source>the new file could not be named (%1)</source>
        <translation>le nouveau fichier n&apos;a pas pu être nommé (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1)</source>
        <translation>le nouveau fichier n&apos;a pas pu remplacer l&apos;ancien (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be examined (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être examiné (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 is owned by user %2</source>
        <translation>son fichier de verrou %1 appartient à l&apos;utilisateur %2</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 was replaced while it was being opened</source>
        <translation>son fichier de verrou %1 a été remplacé pendant son ouverture</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be kept private (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas rester privé (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 keeps changing</source>
        <translation>son fichier de verrou %1 change sans arrêt</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être verrouillé (%2)</translation>
    </message>
    <message>
        <source>another copy of the game</source>
        <translation>un autre exemplaire du jeu</translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation>un autre exemplaire du jeu (processus %1)</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1&#xa0;seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1&#xa0;secondes</translation>
    </message>
    <message>
        <source>%1 holds it locked and has given no sign of work for %2</source>
        <translation>%1 le garde verrouillé et ne donne plus signe d&apos;activité depuis %2</translation>
    </message>
    <message>
        <source>%1 has held it locked for %2</source>
        <translation>%1 le garde verrouillé depuis %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <translation>tous les noms sous lesquels le mettre de côté sont pris</translation>
    </message>
    <message>
        <source>every name to set it aside under was taken</source>
        <translation>tous les noms sous lesquels le mettre de côté étaient pris</translation>
    </message>
    <message>
        <source>it could not be set aside as %1 (%2)</source>
        <translation>il n&apos;a pas pu être mis de côté sous le nom %1 (%2)</translation>
    </message>
    <message>
        <source>no new history could be written: %1</source>
        <translation>aucun nouvel historique n&apos;a pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>it could not be set aside (%1)</source>
        <translation>il n&apos;a pas pu être mis de côté (%1)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>W I N N E R</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>%1 ...WINS...</source>
        <translation>%1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Vous gagnez</translation>
    </message>
    <message>
        <source>With A Score of %1</source>
        <translation>Avec un score de %1</translation>
    </message>
    <message>
        <source>With a Score of %1</source>
        <translation>Avec un score de %1</translation>
    </message>
    <message>
        <source>Sorry, %1</source>
        <translation>Désolé, %1</translation>
    </message>
    <message>
        <source>The Computer Wins</source>
        <translation>L&apos;ordinateur gagne</translation>
    </message>
    <message>
        <source>%1, You and the Computer Tied with a Score of %2</source>
        <translation>%1, égalité avec l&apos;ordinateur avec un score de %2</translation>
    </message>
    <message>
        <source>Sorry, Ties Don&apos;t Count</source>
        <translation>Désolé, les égalités ne comptent pas</translation>
    </message>
    <message>
        <source>You won: you laid your last domino. Totals: you %1, the computer %2.</source>
        <translation>Gagné&#xa0;: vous avez posé votre dernier domino. Totaux&#xa0;: vous %1, l&apos;ordinateur %2.</translation>
    </message>
    <message>
        <source>You lost: the computer laid its last domino. Totals: you %1, the computer %2.</source>
        <translation>Perdu&#xa0;: l&apos;ordinateur a posé son dernier domino. Totaux&#xa0;: vous %1, l&apos;ordinateur %2.</translation>
    </message>
    <message>
        <source>You won: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Gagné&#xa0;: partie bloquée, le plus petit total l&apos;emporte. Totaux&#xa0;: vous %1, l&apos;ordinateur %2.</translation>
    </message>
    <message>
        <source>You lost: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Perdu&#xa0;: partie bloquée, le plus petit total l&apos;emporte. Totaux&#xa0;: vous %1, l&apos;ordinateur %2.</translation>
    </message>
    <message>
        <source>A tie: both blocked with equal totals; ties don&apos;t count. Totals: you %1, the computer %2.</source>
        <translation>Égalité&#xa0;: partie bloquée à totaux égaux&#xa0;; les égalités ne comptent pas. Totaux&#xa0;: vous %1, l&apos;ordinateur %2.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 domino</source>
        <translation>%1 domino</translation>
    </message>
    <message>
        <source>%1 dominoes</source>
        <translation>%1 dominos</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: you start</source>
        <translation>Vous avez tiré %1, l&apos;ordinateur %2&#xa0;: vous commencez</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: the computer starts</source>
        <translation>Vous avez tiré %1, l&apos;ordinateur %2&#xa0;: l&apos;ordinateur commence</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: a tie, draw again</source>
        <translation>Vous avez tiré %1, l&apos;ordinateur %2&#xa0;: égalité, tirez encore</translation>
    </message>
    <message>
        <source>You laid the set domino %1</source>
        <translation>Vous avez posé le premier domino, %1</translation>
    </message>
    <message>
        <source>You laid %1 on the left end, now %2</source>
        <translation>Vous avez posé %1 au bout gauche, qui est maintenant %2</translation>
    </message>
    <message>
        <source>You laid %1 on the right end, now %2</source>
        <translation>Vous avez posé %1 au bout droit, qui est maintenant %2</translation>
    </message>
    <message>
        <source>You drew %1</source>
        <translation>Vous avez pioché %1</translation>
    </message>
    <message>
        <source>You drew %1, at the end of your hand</source>
        <translation>Vous avez pioché %1, en fin de main</translation>
    </message>
    <message>
        <source>You drew %1, place %2 of %3</source>
        <translation>Vous avez pioché %1, place %2 sur %3</translation>
    </message>
    <message>
        <source>Computer drew %1, cannot play</source>
        <translation>L&apos;ordinateur a pioché %1 et boude</translation>
    </message>
    <message>
        <source>Computer drew %1</source>
        <translation>L&apos;ordinateur a pioché %1</translation>
    </message>
    <message>
        <source>Computer cannot play</source>
        <translation>L&apos;ordinateur boude</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2cannot play</source>
        <translation>L&apos;ordinateur a pioché %1, posé le premier domino, %2, et boude</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2</source>
        <translation>L&apos;ordinateur a pioché %1 et posé le premier domino, %2</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1cannot play</source>
        <translation>L&apos;ordinateur a posé le premier domino, %1, et boude</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1</source>
        <translation>L&apos;ordinateur a posé le premier domino, %1</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 leftcannot play</source>
        <translation>L&apos;ordinateur a pioché %1, posé %2 à gauche et boude</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 left</source>
        <translation>L&apos;ordinateur a pioché %1 et posé %2 à gauche</translation>
    </message>
    <message>
        <source>Computer laid %1 leftcannot play</source>
        <translation>L&apos;ordinateur a posé %1 à gauche et boude</translation>
    </message>
    <message>
        <source>Computer laid %1 left</source>
        <translation>L&apos;ordinateur a posé %1 à gauche</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 rightcannot play</source>
        <translation>L&apos;ordinateur a pioché %1, posé %2 à droite et boude</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 right</source>
        <translation>L&apos;ordinateur a pioché %1 et posé %2 à droite</translation>
    </message>
    <message>
        <source>Computer laid %1 rightcannot play</source>
        <translation>L&apos;ordinateur a posé %1 à droite et boude</translation>
    </message>
    <message>
        <source>Computer laid %1 right</source>
        <translation>L&apos;ordinateur a posé %1 à droite</translation>
    </message>
    <message>
        <source>Computer holds %1, boneyard %2</source>
        <translation>L&apos;ordinateur a %1 en main, la pioche %2</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>The computer drew %1, it holds %2</source>
        <translation>L&apos;ordinateur a pioché %1, il a maintenant %2 en main</translation>
    </message>
    <message>
        <source>You selected %1</source>
        <translation>Vous avez choisi %1</translation>
    </message>
    <message>
        <source>No domino laid</source>
        <translation>Aucun domino posé</translation>
    </message>
    <message>
        <source>Ends %1 and %2</source>
        <translation>Bouts %1 et %2</translation>
    </message>
    <message>
        <source>Your hand is empty</source>
        <translation>Votre main est vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 fits both</source>
        <translation>%1 va des deux côtés</translation>
    </message>
    <message>
        <source>%1 fits left</source>
        <translation>%1 va à gauche</translation>
    </message>
    <message>
        <source>%1 fits right</source>
        <translation>%1 va à droite</translation>
    </message>
    <message>
        <source>Boneyard %1</source>
        <translation>Pioche %1</translation>
    </message>
    <message>
        <source>Computer holds %1</source>
        <translation>L&apos;ordinateur a %1 en main</translation>
    </message>
    <message>
        <source>Computer holds %1; last laid %2</source>
        <translation>L&apos;ordinateur a %1 en main&#xa0;; dernier posé %2</translation>
    </message>
    <message>
        <source>%1 fits both ends: [ lays it left, ] right</source>
        <translation>%1 va aux deux bouts&#xa0;: [ le pose à gauche, ] à droite</translation>
    </message>
    <message>
        <source>%1 does not fit either end</source>
        <translation>%1 ne va à aucun bout</translation>
    </message>
    <message>
        <source>%1, fits both ends</source>
        <translation>%1, va aux deux bouts</translation>
    </message>
    <message>
        <source>%1, fits the left end</source>
        <translation>%1, va au bout gauche</translation>
    </message>
    <message>
        <source>%1, fits the right end</source>
        <translation>%1, va au bout droit</translation>
    </message>
    <message>
        <source>%1, does not fit</source>
        <translation>%1, ne va pas</translation>
    </message>
    <message>
        <source>Wait, the computer is playing</source>
        <translation>Attendez, l&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>You cannot draw: %1 fits</source>
        <translation>Vous ne pouvez pas piocher&#xa0;: %1 peut se poser</translation>
    </message>
    <message>
        <source>Can&apos;t Play is for your turn in a game</source>
        <translation>Je boude ne sert que pendant votre tour</translation>
    </message>
    <message>
        <source>You cannot pass: %1 fits</source>
        <translation>Vous ne pouvez pas bouder&#xa0;: %1 peut se poser</translation>
    </message>
    <message>
        <source>You cannot pass while the boneyard holds %1: draw one</source>
        <translation>Vous ne pouvez pas bouder tant que la pioche a %1&#xa0;: piochez</translation>
    </message>
    <message>
        <source>Select a domino of your hand first</source>
        <translation>Choisissez d&apos;abord un domino de votre main</translation>
    </message>
    <message>
        <source>%1 does not fit the left end, %2</source>
        <translation>%1 ne va pas au bout gauche, %2</translation>
    </message>
    <message>
        <source>%1 does not fit the right end, %2</source>
        <translation>%1 ne va pas au bout droit, %2</translation>
    </message>
    <message>
        <source>left end %1, on %2</source>
        <translation>bout gauche %1, sur %2</translation>
    </message>
    <message>
        <source>right end %1, on %2</source>
        <translation>bout droit %1, sur %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>emplacement %1</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, reste %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, no domino laid</source>
        <translation>%1, aucun domino posé</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Play Field</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Quitting: today&apos;s games recorded</source>
        <translation>Fin du jeu&#xa0;: parties du jour enregistrées</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Fin du jeu</translation>
    </message>
    <message>
        <source>Saved game opened: you hold %1, the computer %2, the boneyard %3</source>
        <translation>Partie enregistrée ouverte&#xa0;: vous avez %1, l&apos;ordinateur %2, la pioche %3</translation>
    </message>
    <message>
        <source>Not your turn to lay</source>
        <translation>Ce n&apos;est pas à vous de poser</translation>
    </message>
    <message>
        <source>Nothing fits: draw from the boneyard</source>
        <translation>Rien ne va&#xa0;: piochez</translation>
    </message>
    <message>
        <source>Nothing fits: Can&apos;t Play</source>
        <translation>Rien ne va&#xa0;: Je boude</translation>
    </message>
    <message>
        <source>No scores yet.</source>
        <translation>Pas encore de score.</translation>
    </message>
    <message>
        <source>The message line is empty.</source>
        <translation>La ligne de message est vide.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Zarvane</source>
        <translation>Zarvane</translation>
    </message>
    <message>
        <source>The Author of Zarvane</source>
        <translation>L&apos;auteur de Zarvane</translation>
    </message>
    <message>
        <source>Draw dominoes against the computer</source>
        <translation>Le domino à la pioche contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>with the double-six set of 28 dominoes.</source>
        <translation>avec le jeu double-six de 28 dominos.</translation>
    </message>
    <message>
        <source>Match an open end, draw when nothing fits,</source>
        <translation>Jouez sur un bout libre, piochez quand rien ne va,</translation>
    </message>
    <message>
        <source>and be first to lay down your last domino.</source>
        <translation>et soyez le premier à poser votre dernier domino.</translation>
    </message>
    <message>
        <source>Written for everyone who likes a quiet game.</source>
        <translation>Écrit pour tous ceux qui aiment une partie tranquille.</translation>
    </message>
    <message>
        <source>May 11, 1996</source>
        <translation>11 mai 1996</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Player&apos;s Selection</source>
        <translation>Choix du joueur</translation>
    </message>
    <message>
        <source>Computer&apos;s Selection</source>
        <translation>Choix de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player&apos;s Dominos</source>
        <translation>Dominos du joueur</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominos</source>
        <translation>Dominos de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>BoneYard Dominos</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>Je boude</translation>
    </message>
    <message>
        <source>&amp;Game Conditions</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open a Previous Game</source>
        <translation>&amp;Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>&amp;Save the Present Game</source>
        <translation>&amp;Enregistrer la partie en cours</translation>
    </message>
    <message>
        <source>&amp;Restart The Game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Historique des parties</translation>
    </message>
    <message>
        <source>&amp;Playing Conditions</source>
        <translation>&amp;Conditions de jeu</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Dominos</source>
        <translation>À &amp;propos de Zarvane</translation>
    </message>
    <message>
        <source>Game Conditions</source>
        <translation>Conditions de jeu</translation>
    </message>
    <message>
        <source>Starting the Next Game</source>
        <translation>Début de la partie suivante</translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>What is Your Name?</source>
        <translation>Quel est votre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Zarvane Help</source>
        <translation>Aide de Zarvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found next to the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt; est introuvable à côté du programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zarvane met a fault it cannot play on from: %1.<byte value="xd"/>The game is dealt afresh.</source>
        <translation>Zarvane a rencontré une erreur qui l&apos;empêche de continuer&#xa0;: %1.<byte value="xd"/>Les dominos sont redistribués.</translation>
    </message>
    <message>
        <source>an unknown fault</source>
        <translation>une erreur inconnue</translation>
    </message>
</context>
</TS>
