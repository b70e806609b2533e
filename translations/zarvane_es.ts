<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Boxes</name>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The Computer has exceeded the mazimum of 18<byte value="xd"/>Dominos and does not have one equal to either<byte value="xd"/>of the two target Dominos on the Screen.  It is now<byte value="xd"/>your turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>La computadora ha llegado al máximo de 18<byte value="xd"/>fichas y no tiene ninguna que case con<byte value="xd"/>las dos puntas de la mesa.  Ahora<byte value="xd"/>te toca jugar...<byte value="xd"/></translation>
    </message>
    <message>
        <source>The Computer Exceeded 18 Dominos..</source>
        <translation>La computadora llegó a 18 fichas..</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>You have exceeded the maximum of 18<byte value="xd"/>Dominos.  It is now the Computer&apos;s<byte value="xd"/>turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Has llegado al máximo de 18<byte value="xd"/>fichas.  Ahora le toca<byte value="xd"/>jugar a la computadora...<byte value="xd"/></translation>
    </message>
    <message>
        <source>You are only allowed 18 Dominos</source>
        <translation>Solo puedes tener 18 fichas</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>A Novice Player.  The Computer will not present much of a challenge to %1.</source>
        <translation>Jugador novato.  La computadora no le pondrá las cosas difíciles a %1.</translation>
    </message>
    <message>
        <source>An Expert Player.  The Computer will provide fierce competition to %1.</source>
        <translation>Jugador experto.  La computadora le dará dura batalla a %1.</translation>
    </message>
    <message>
        <source>%1 and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the largest value will start the next Game.</source>
        <translation>%1 y la computadora sacarán cada uno una ficha del pozo y quien tenga la ficha de más puntos saldrá en la siguiente partida.</translation>
    </message>
    <message>
        <source>The Winner of the Game will place the Set Domino on the Next Game.</source>
        <translation>El ganador de la partida pondrá la ficha de salida en la siguiente.</translation>
    </message>
    <message>
        <source>Check this Box if You want to record Today&apos;s Wins and Losses.  The Game History of the individual Player can be viewed by a Menu selection.</source>
        <translation>Marca esta casilla si quieres anotar las partidas ganadas y perdidas de hoy.  El historial de cada jugador se puede ver desde un menú.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save the Present Game</source>
        <translation>Guardar la partida actual</translation>
    </message>
    <message>
        <source>Open the Previous Game</source>
        <translation>Abrir una partida anterior</translation>
    </message>
    <message>
        <source>All Files (*.txt*) | *.txt</source>
        <translation>Todos los archivos (*.txt*) | *.txt</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>No se pudo guardar la partida en %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist yet.<byte value="xd"/>Save the game there all the same?</source>
        <translation>%1 es un enlace a un archivo que aún no existe.<byte value="xd"/>¿Guardar la partida ahí de todos modos?</translation>
    </message>
    <message>
        <source>this game cannot be saved as it stands: %1</source>
        <translation>esta partida no se puede guardar tal como está: %1</translation>
    </message>
    <message>
        <source>Ties in the draw for who plays first had taken every domino of this game from the boneyard.<byte value="xd"/>The dominoes are dealt afresh.</source>
        <translation>Los empates en el sorteo de quién sale se llevaron todas las fichas del pozo de esta partida.<byte value="xd"/>Se reparten las fichas de nuevo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a saved game: %2.</source>
        <translation>El archivo %1 no se puede abrir como partida guardada: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s Game History..</source>
        <translation>Historial de partidas de %1..</translation>
    </message>
    <message>
        <source>The history file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de historial %1: %2.</translation>
    </message>
    <message>
        <source>%1,  Your game history is:<byte value="xd"/><byte value="xd"/>Date of Play       Games Won        Games Lost<byte value="xd"/></source>
        <translation>%1,  tu historial de partidas es:<byte value="xd"/><byte value="xd"/>Fecha de juego    Ganadas          Perdidas<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier day is not shown)<byte value="xd"/></source>
        <translation>  (no se muestra %1 día anterior)<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier days are not shown)<byte value="xd"/></source>
        <translation>  (no se muestran %1 días anteriores)<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 line of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>No se pudo leer %1 línea del archivo.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 lines of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>No se pudieron leer %1 líneas del archivo.<byte value="xd"/></translation>
    </message>
    <message>
        <source>it has reached the limit of %1 MiB a history may hold, and %2</source>
        <translation>ha llegado al límite de %1 MiB que puede ocupar un historial, y %2</translation>
    </message>
    <message>
        <source>Today&apos;s games could not be recorded in %1: %2.</source>
        <translation>No se pudieron anotar las partidas de hoy en %1: %2.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and a new history holds today&apos;s games.</source>
        <translation>El historial de partidas %1 había llegado al límite de %2 MiB que puede ocupar un historial. Se conserva, tal como estaba, en %3, y un historial nuevo guarda las partidas de hoy.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and the next day recorded starts a new one.</source>
        <translation>El historial de partidas %1 había llegado al límite de %2 MiB que puede ocupar un historial. Se conserva, tal como estaba, en %3, y el próximo día anotado empieza uno nuevo.</translation>
    </message>
    <message>
        <source>the moment of play</source>
        <translation>el momento de la partida</translation>
    </message>
    <message>
        <source>the player&apos;s name</source>
        <translation>el nombre del jugador</translation>
    </message>
    <message>
        <source>the places of the player&apos;s hand</source>
        <translation>las casillas de la mano del jugador</translation>
    </message>
    <message>
        <source>the places of the computer&apos;s hand</source>
        <translation>las casillas de la mano de la computadora</translation>
    </message>
    <message>
        <source>the dominoes on the left of the line of play</source>
        <translation>las fichas a la izquierda de la línea de juego</translation>
    </message>
    <message>
        <source>the dominoes on the right of the line of play</source>
        <translation>las fichas a la derecha de la línea de juego</translation>
    </message>
    <message>
        <source>the domino the player laid last</source>
        <translation>la última ficha que puso el jugador</translation>
    </message>
    <message>
        <source>the domino the computer laid last</source>
        <translation>la última ficha que puso la computadora</translation>
    </message>
    <message>
        <source>where the left end lies across the play field</source>
        <translation>dónde queda la punta izquierda a lo ancho de la mesa</translation>
    </message>
    <message>
        <source>where the left end lies down the play field</source>
        <translation>dónde queda la punta izquierda a lo alto de la mesa</translation>
    </message>
    <message>
        <source>where the right end lies across the play field</source>
        <translation>dónde queda la punta derecha a lo ancho de la mesa</translation>
    </message>
    <message>
        <source>where the right end lies down the play field</source>
        <translation>dónde queda la punta derecha a lo alto de la mesa</translation>
    </message>
    <message>
        <source>the player&apos;s draw for who starts</source>
        <translation>la ficha del jugador en el sorteo de quién sale</translation>
    </message>
    <message>
        <source>the computer&apos;s draw for who starts</source>
        <translation>la ficha de la computadora en el sorteo de quién sale</translation>
    </message>
    <message>
        <source>whether the winner starts the next game</source>
        <translation>si el ganador sale en la siguiente partida</translation>
    </message>
    <message>
        <source>the player&apos;s score</source>
        <translation>los puntos del jugador</translation>
    </message>
    <message>
        <source>the computer&apos;s score</source>
        <translation>los puntos de la computadora</translation>
    </message>
    <message>
        <source>the computer&apos;s place in its hand</source>
        <translation>la casilla de la computadora en su mano</translation>
    </message>
    <message>
        <source>whether the player passed</source>
        <translation>si el jugador pasó</translation>
    </message>
    <message>
        <source>whether the computer passed</source>
        <translation>si la computadora pasó</translation>
    </message>
    <message>
        <source>where a domino was last drawn</source>
        <translation>dónde se robó la última ficha</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal</source>
        <translation>si el jugador tiene ya sus siete fichas del reparto</translation>
    </message>
    <message>
        <source>whether the computer holds all seven of the deal</source>
        <translation>si la computadora tiene ya sus siete fichas del reparto</translation>
    </message>
    <message>
        <source>whether today&apos;s games are recorded</source>
        <translation>si se anotan las partidas de hoy</translation>
    </message>
    <message>
        <source>whether the computer plays as an expert</source>
        <translation>si la computadora juega como experta</translation>
    </message>
    <message>
        <source>the player&apos;s hand</source>
        <translation>la mano del jugador</translation>
    </message>
    <message>
        <source>the computer&apos;s hand</source>
        <translation>la mano de la computadora</translation>
    </message>
    <message>
        <source>the boneyard</source>
        <translation>el pozo</translation>
    </message>
    <message>
        <source>the left of the line of play</source>
        <translation>la izquierda de la línea de juego</translation>
    </message>
    <message>
        <source>the right of the line of play</source>
        <translation>la derecha de la línea de juego</translation>
    </message>
    <message>
        <source>the counts</source>
        <translation>las cuentas</translation>
    </message>
    <message>
        <source>the ends of the line of play, the draws for who starts and the scores</source>
        <translation>las puntas de la línea de juego, el sorteo de quién sale y los puntos</translation>
    </message>
    <message>
        <source>the turn&apos;s flags</source>
        <translation>las marcas del turno</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>las opciones</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>line %1, item %2 (%3)</source>
        <translation>línea %1, dato %2 (%3)</translation>
    </message>
    <message>
        <source>line %1 (%2) holds fewer than the %3 items it should</source>
        <translation>la línea %1 (%2) tiene menos de los %3 datos que debería</translation>
    </message>
    <message>
        <source>%1 should be a whole number but holds %2</source>
        <translation>%1 debería ser un número entero pero contiene %2</translation>
    </message>
    <message>
        <source>%1 should be a number but holds %2</source>
        <translation>%1 debería ser un número pero contiene %2</translation>
    </message>
    <message>
        <source>%1 should be True or False but holds %2</source>
        <translation>%1 debería ser True o False pero contiene %2</translation>
    </message>
    <message>
        <source>%1 holds characters no text of the game has</source>
        <translation>%1 contiene caracteres que no tiene ningún texto del juego</translation>
    </message>
    <message>
        <source>%1 holds %2, outside %3 to %4</source>
        <translation>%1 contiene %2, fuera del intervalo de %3 a %4</translation>
    </message>
    <message>
        <source>%1: %2 and %3 are neither a domino nor an emptied place</source>
        <translation>%1: %2 y %3 no son ni una ficha ni una casilla vacía</translation>
    </message>
    <message>
        <source>%1 holds %2 where its own number belongs</source>
        <translation>%1 contiene %2 donde va su propio número</translation>
    </message>
    <message>
        <source>%1 does not match the open end of the row before it</source>
        <translation>%1 no casa con la punta abierta de la fila anterior</translation>
    </message>
    <message>
        <source>the game was saved in a turn of play, but no set domino has been laid</source>
        <translation>la partida se guardó en un turno de juego, pero no se ha puesto la ficha de salida</translation>
    </message>
    <message>
        <source>one side of the line of play holds dominoes and the other none</source>
        <translation>un lado de la línea de juego tiene fichas y el otro ninguna</translation>
    </message>
    <message>
        <source>the two sides of the line of play do not start with the same set domino</source>
        <translation>los dos lados de la línea de juego no empiezan con la misma ficha de salida</translation>
    </message>
    <message>
        <source>%1 holds %2, which is already elsewhere in the game</source>
        <translation>%1 contiene %2, que ya está en otro lugar de la partida</translation>
    </message>
    <message>
        <source>the domino %1 is nowhere in the game</source>
        <translation>la ficha %1 no está en ninguna parte de la partida</translation>
    </message>
    <message>
        <source>%1 is empty in the middle of the deal</source>
        <translation>%1 está vacía en mitad del reparto</translation>
    </message>
    <message>
        <source>%1 is %2, but the hand&apos;s pips add up to %3</source>
        <translation>%1 es %2, pero los puntos de la mano suman %3</translation>
    </message>
    <message>
        <source>both sides drew dominoes of the same value for who starts, so neither side can start the deal</source>
        <translation>los dos lados sacaron fichas del mismo valor en el sorteo de quién sale, así que ninguno puede empezar el reparto</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places during the deal, where it always has 7</source>
        <translation>la mano de la computadora tiene %1 casillas durante el reparto, cuando siempre tiene 7</translation>
    </message>
    <message>
        <source>the player holds more than 7 dominoes during the deal</source>
        <translation>el jugador tiene más de 7 fichas durante el reparto</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal does not agree with the %1 dominoes in the player&apos;s hand</source>
        <translation>si el jugador tiene ya sus siete fichas del reparto no concuerda con las %1 fichas de su mano</translation>
    </message>
    <message>
        <source>the player has drawn before the computer, which starts</source>
        <translation>el jugador ha robado antes que la computadora, que es quien sale</translation>
    </message>
    <message>
        <source>the computer has drawn before the player, who starts</source>
        <translation>la computadora ha robado antes que el jugador, que es quien sale</translation>
    </message>
    <message>
        <source>the set domino is awaited before both sides hold seven</source>
        <translation>se espera la ficha de salida antes de que los dos lados tengan siete fichas</translation>
    </message>
    <message>
        <source>the set domino is awaited from the player, but the computer starts</source>
        <translation>se espera la ficha de salida del jugador, pero sale la computadora</translation>
    </message>
    <message>
        <source>the player&apos;s hand is empty, so the game is over</source>
        <translation>la mano del jugador está vacía, así que la partida ha terminado</translation>
    </message>
    <message>
        <source>the computer&apos;s hand is empty, so the game is over</source>
        <translation>la mano de la computadora está vacía, así que la partida ha terminado</translation>
    </message>
    <message>
        <source>the boneyard holds %1 dominoes during play, but the deal leaves at most %2 there</source>
        <translation>el pozo tiene %1 fichas durante el juego, pero el reparto deja como mucho %2 en él</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 domino and the computer passes only when it is empty</source>
        <translation>la partida dice que la computadora pasó, pero el pozo tiene %1 ficha y la computadora solo pasa cuando está vacío</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 dominoes and the computer passes only when it is empty</source>
        <translation>la partida dice que la computadora pasó, pero el pozo tiene %1 fichas y la computadora solo pasa cuando está vacío</translation>
    </message>
    <message>
        <source>a side holds its seven dominoes before the draw for who plays first</source>
        <translation>un lado tiene sus siete fichas antes del sorteo de quién sale</translation>
    </message>
    <message>
        <source>the player&apos;s hand has %1 places before the draw for who plays first, where it has 0 or 1</source>
        <translation>la mano del jugador tiene %1 casillas antes del sorteo de quién sale, cuando tiene 0 o 1</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places before the draw for who plays first, where it always has 7</source>
        <translation>la mano de la computadora tiene %1 casillas antes del sorteo de quién sale, cuando siempre tiene 7</translation>
    </message>
    <message>
        <source>the game was saved at a moment in the middle of a sequence, where no game is ever saved</source>
        <translation>la partida se guardó en mitad de una jugada, y nunca se guarda en ese momento</translation>
    </message>
    <message>
        <source>the game says both sides have passed, so the game is blocked and over</source>
        <translation>la partida dice que los dos lados han pasado, así que hay tranque y la partida ha terminado</translation>
    </message>
    <message>
        <source>the line of play holds dominoes before the set domino has been laid</source>
        <translation>la línea de juego tiene fichas antes de que se haya puesto la ficha de salida</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it holds %1 line, fewer than any saved game</source>
        <translation>tiene %1 línea, menos que cualquier partida guardada</translation>
    </message>
    <message>
        <source>it holds %1 lines, fewer than any saved game</source>
        <translation>tiene %1 líneas, menos que cualquier partida guardada</translation>
    </message>
    <message>
        <source>%1 holds %2, which is no moment of play</source>
        <translation>%1 contiene %2, que no es ningún momento de la partida</translation>
    </message>
    <message>
        <source>%1 is no domino</source>
        <translation>%1 no es ninguna ficha</translation>
    </message>
    <message>
        <source>it holds %1 lines, but the counts in line 1 call for %2</source>
        <translation>tiene %1 líneas, pero las cuentas de la línea 1 piden %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1, Click on any Domino in the BoneYard to see who Plays First..</source>
        <translation>%1, haz clic en cualquier ficha del pozo para ver quién sale..</translation>
    </message>
    <message>
        <source>%1&apos;s Score is %2</source>
        <translation>Puntos de %1: %2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score is %1</source>
        <translation>Puntos de la computadora: %1</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking....</source>
        <translation>%1, la computadora está pensando....</translation>
    </message>
    <message>
        <source>The Computer has the Highest Domino, and will Start the Game..</source>
        <translation>La computadora tiene la ficha más alta y empezará la partida..</translation>
    </message>
    <message>
        <source>%1 has the Highest Domino, and will Start the Game..</source>
        <translation>%1 tiene la ficha más alta y empezará la partida..</translation>
    </message>
    <message>
        <source>%1, You Tied with the Computer, Reselect another Domino</source>
        <translation>%1, has empatado con la computadora; elige otra ficha</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos in the BoneYard..</source>
        <translation>%1, haz clic en 7 fichas del pozo..</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos from the BoneYard..</source>
        <translation>%1, toma 7 fichas del pozo haciendo clic en ellas..</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Domino in the BoneYard..</source>
        <translation>%1, haz clic en %2 ficha más del pozo..</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Dominos in the BoneYard..</source>
        <translation>%1, haz clic en %2 fichas más del pozo..</translation>
    </message>
    <message>
        <source>The Computer&apos;s Turn to Play....</source>
        <translation>Le toca jugar a la computadora....</translation>
    </message>
    <message>
        <source>The Computer will Select 7 Dominos from the BoneYard</source>
        <translation>La computadora tomará 7 fichas del pozo</translation>
    </message>
    <message>
        <source>%1, The Computer will Draw 7 Dominos from the BoneYard..</source>
        <translation>%1, la computadora robará 7 fichas del pozo..</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Domino from the BoneYard</source>
        <translation>La computadora robará %1 ficha más del pozo</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Dominos from the BoneYard</source>
        <translation>La computadora robará %1 fichas más del pozo</translation>
    </message>
    <message>
        <source>%1, Click on any Domino you wish to be played as the Set Domino..</source>
        <translation>%1, haz clic en la ficha que quieras jugar como ficha de salida..</translation>
    </message>
    <message>
        <source>The Computer will now select a Domino to be used as the Set Domino..</source>
        <translation>La computadora elegirá ahora la ficha de salida..</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Domios</source>
        <translation>%1, haz clic con el botón izquierdo en una de tus fichas</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Dominos..</source>
        <translation>%1, haz clic con el botón izquierdo en una de tus fichas..</translation>
    </message>
    <message>
        <source>%1,  Click the Left Mouse on one of your Dominos...</source>
        <translation>%1,  haz clic con el botón izquierdo en una de tus fichas...</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking..</source>
        <translation>%1, la computadora está pensando..</translation>
    </message>
    <message>
        <source>%1, It&apos;s Your Turn, The Computer Can&apos;t Play..</source>
        <translation>%1, te toca: la computadora no puede jugar..</translation>
    </message>
    <message>
        <source>%1, Click on the corresponding Domino in the Play Field..</source>
        <translation>%1, haz clic en la ficha correspondiente de la mesa..</translation>
    </message>
    <message>
        <source>%1, Wrong Selection, try again......</source>
        <translation>%1, esa ficha no va ahí; prueba otra vez......</translation>
    </message>
    <message>
        <source>%1, Wrong Selection....</source>
        <translation>%1, esa ficha no va ahí....</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>%1&apos;s Score=%2</source>
        <translation>Puntos de %1=%2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=%1</source>
        <translation>Puntos de la computadora=%1</translation>
    </message>
    <message>
        <source>Computer&apos;sScore=%1</source>
        <translation>Puntos de la computadora=%1</translation>
    </message>
    <message>
        <source>Games Won=%1</source>
        <translation>Ganadas=%1</translation>
    </message>
    <message>
        <source>Games Lost=%1</source>
        <translation>Perdidas=%1</translation>
    </message>
    <message>
        <source>Player&apos;s Score=</source>
        <translation>Puntos del jugador=</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=</source>
        <translation>Puntos de la computadora=</translation>
    </message>
    <message>
        <source>Games Won=</source>
        <translation>Ganadas=</translation>
    </message>
    <message>
        <source>Games Lost=</source>
        <translation>Perdidas=</translation>
    </message>
    <message>
        <source>%1&apos;s Dominos</source>
        <translation>Fichas de %1</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a file</source>
        <translation>su archivo de bloqueo %1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a file</source>
        <translation>su archivo de bloqueo %1 es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a socket, not a file</source>
        <translation>su archivo de bloqueo %1 es un socket, no un archivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a device, not a file</source>
        <translation>su archivo de bloqueo %1 es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>su archivo de bloqueo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the folder %1 is owned by user %2</source>
        <translation>la carpeta %1 pertenece al usuario %2</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>otros usuarios pueden escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users through its access control list</source>
        <translation>otros usuarios pueden escribir en la carpeta %1 por su lista de control de acceso</translation>
    </message>
    <message>
        <source>the folder %1 is writable by the group %2</source>
        <translation>el grupo %2 puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the link %1 is owned by user %2, and links of other users are not followed</source>
        <translation>el enlace %1 pertenece al usuario %2, y no se siguen enlaces de otros usuarios</translation>
    </message>
    <message>
        <source>the current folder cannot be found (%1)</source>
        <translation>no se encuentra la carpeta actual (%1)</translation>
    </message>
    <message>
        <source>the folder / cannot be examined (%1)</source>
        <translation>no se puede examinar la carpeta / (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be examined (%2)</source>
        <translation>no se puede examinar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be kept private (%2)</source>
        <translation>no se puede mantener privada la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the links on the way to the folder %1 go round in a circle</source>
        <translation>los enlaces que llevan a la carpeta %1 dan vueltas en círculo</translation>
    </message>
    <message>
        <source>the link %1 cannot be read (%2)</source>
        <translation>no se puede leer el enlace %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it was replaced while it was being opened</source>
        <translation>se sustituyó mientras se abría</translation>
    </message>
    <message>
        <source>its link cannot be read (%1)</source>
        <translation>no se puede leer su enlace (%1)</translation>
    </message>
    <message>
        <source>its links go round in a circle</source>
        <translation>sus enlaces dan vueltas en círculo</translation>
    </message>
    <message>
        <source>the file may not be written (%1)</source>
        <translation>no se permite escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>no se puede examinar el archivo (%1)</translation>
    </message>
    <message>
        <source>the file was replaced while it was being saved</source>
        <translation>el archivo se sustituyó mientras se guardaba</translation>
    </message>
    <message>
        <source>no file can be made in its folder (%1)</source>
        <translation>no se puede crear ningún archivo en su carpeta (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>falló la escritura (%1)</translation>
    </message>
    <message>
        <source>the file&apos;s permissions could not be kept (%1)</source>
        <translation>no se pudieron conservar los permisos del archivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be flushed to the disk (%1)</source>
        <translation>no se pudo volcar el archivo al disco (%1)</translation>
    </message>
    <message>
        <source>the new file could not be named (%1)</source>
        <translation>no se pudo dar nombre al archivo nuevo (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1)</source>
        <translation>el archivo nuevo no pudo ocupar el lugar del anterior (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be examined (%2)</source>
        <translation>no se puede examinar su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>no se puede crear su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 is owned by user %2</source>
        <translation>su archivo de bloqueo %1 pertenece al usuario %2</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>no se puede abrir su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 was replaced while it was being opened</source>
        <translation>su archivo de bloqueo %1 se sustituyó mientras se abría</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be kept private (%2)</source>
        <translation>no se puede mantener privado su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 keeps changing</source>
        <translation>su archivo de bloqueo %1 no deja de cambiar</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>no se puede bloquear su archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>another copy of the game</source>
        <translation>otra copia del juego</translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation>otra copia del juego (proceso %1)</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 holds it locked and has given no sign of work for %2</source>
        <translation>%1 lo tiene bloqueado y no ha dado señales de actividad en %2</translation>
    </message>
    <message>
        <source>%1 has held it locked for %2</source>
        <translation>%1 lo tiene bloqueado desde hace %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <translation>ya están ocupados todos los nombres con los que apartarlo</translation>
    </message>
    <message>
        <source>every name to set it aside under was taken</source>
        <translation>ya estaban ocupados todos los nombres con los que apartarlo</translation>
    </message>
    <message>
        <source>it could not be set aside as %1 (%2)</source>
        <translation>no se pudo apartar como %1 (%2)</translation>
    </message>
    <message>
        <source>no new history could be written: %1</source>
        <translation>no se pudo escribir un historial nuevo: %1</translation>
    </message>
    <message>
        <source>it could not be set aside (%1)</source>
        <translation>no se pudo apartar (%1)</translation>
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
        <translation>GANADOR</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>%1 ...WINS...</source>
        <translation>¡%1 GANA!</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>With A Score of %1</source>
        <translation>Con %1 puntos</translation>
    </message>
    <message>
        <source>With a Score of %1</source>
        <translation>Con %1 puntos</translation>
    </message>
    <message>
        <source>Sorry, %1</source>
        <translation>Lo siento, %1</translation>
    </message>
    <message>
        <source>The Computer Wins</source>
        <translation>Gana la computadora</translation>
    </message>
    <message>
        <source>%1, You and the Computer Tied with a Score of %2</source>
        <translation>%1, la computadora y tú empataron a %2 puntos</translation>
    </message>
    <message>
        <source>Sorry, Ties Don&apos;t Count</source>
        <translation>Lo siento, los empates no cuentan</translation>
    </message>
    <message>
        <source>You won: you laid your last domino. Totals: you %1, the computer %2.</source>
        <translation>Has ganado: pusiste tu última ficha. Puntos: tú %1, la computadora %2.</translation>
    </message>
    <message>
        <source>You lost: the computer laid its last domino. Totals: you %1, the computer %2.</source>
        <translation>Has perdido: la computadora puso su última ficha. Puntos: tú %1, la computadora %2.</translation>
    </message>
    <message>
        <source>You won: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Has ganado: hay tranque y gana quien suma menos. Puntos: tú %1, la computadora %2.</translation>
    </message>
    <message>
        <source>You lost: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Has perdido: hay tranque y gana quien suma menos. Puntos: tú %1, la computadora %2.</translation>
    </message>
    <message>
        <source>A tie: both blocked with equal totals; ties don&apos;t count. Totals: you %1, the computer %2.</source>
        <translation>Empate: hay tranque con los mismos puntos; los empates no cuentan. Puntos: tú %1, la computadora %2.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 domino</source>
        <translation>%1 ficha</translation>
    </message>
    <message>
        <source>%1 dominoes</source>
        <translation>%1 fichas</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: you start</source>
        <translation>Sacaste %1, la computadora %2: sales tú</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: the computer starts</source>
        <translation>Sacaste %1, la computadora %2: sale la computadora</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: a tie, draw again</source>
        <translation>Sacaste %1, la computadora %2: empate, saca otra</translation>
    </message>
    <message>
        <source>You laid the set domino %1</source>
        <translation>Pusiste la ficha de salida %1</translation>
    </message>
    <message>
        <source>You laid %1 on the left end, now %2</source>
        <translation>Pusiste %1 en la punta izquierda, ahora %2</translation>
    </message>
    <message>
        <source>You laid %1 on the right end, now %2</source>
        <translation>Pusiste %1 en la punta derecha, ahora %2</translation>
    </message>
    <message>
        <source>You drew %1</source>
        <translation>Robaste %1</translation>
    </message>
    <message>
        <source>You drew %1, at the end of your hand</source>
        <translation>Robaste %1, al final de tu mano</translation>
    </message>
    <message>
        <source>You drew %1, place %2 of %3</source>
        <translation>Robaste %1, casilla %2 de %3</translation>
    </message>
    <message>
        <source>Computer drew %1, cannot play</source>
        <translation>La computadora robó %1, no puede jugar</translation>
    </message>
    <message>
        <source>Computer drew %1</source>
        <translation>La computadora robó %1</translation>
    </message>
    <message>
        <source>Computer cannot play</source>
        <translation>La computadora no puede jugar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2cannot play</source>
        <translation>La computadora robó %1, puso la ficha de salida %2 y no puede jugar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2</source>
        <translation>La computadora robó %1 y puso la ficha de salida %2</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1cannot play</source>
        <translation>La computadora puso la ficha de salida %1 y no puede jugar</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1</source>
        <translation>La computadora puso la ficha de salida %1</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 leftcannot play</source>
        <translation>La computadora robó %1, puso %2 a la izquierda y no puede jugar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 left</source>
        <translation>La computadora robó %1 y puso %2 a la izquierda</translation>
    </message>
    <message>
        <source>Computer laid %1 leftcannot play</source>
        <translation>La computadora puso %1 a la izquierda y no puede jugar</translation>
    </message>
    <message>
        <source>Computer laid %1 left</source>
        <translation>La computadora puso %1 a la izquierda</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 rightcannot play</source>
        <translation>La computadora robó %1, puso %2 a la derecha y no puede jugar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 right</source>
        <translation>La computadora robó %1 y puso %2 a la derecha</translation>
    </message>
    <message>
        <source>Computer laid %1 rightcannot play</source>
        <translation>La computadora puso %1 a la derecha y no puede jugar</translation>
    </message>
    <message>
        <source>Computer laid %1 right</source>
        <translation>La computadora puso %1 a la derecha</translation>
    </message>
    <message>
        <source>Computer holds %1, boneyard %2</source>
        <translation>La computadora tiene %1, pozo %2</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Te toca</translation>
    </message>
    <message>
        <source>The computer drew %1, it holds %2</source>
        <translation>La computadora robó %1, tiene %2</translation>
    </message>
    <message>
        <source>You selected %1</source>
        <translation>Elegiste %1</translation>
    </message>
    <message>
        <source>No domino laid</source>
        <translation>No hay ninguna ficha puesta</translation>
    </message>
    <message>
        <source>Ends %1 and %2</source>
        <translation>Puntas %1 y %2</translation>
    </message>
    <message>
        <source>Your hand is empty</source>
        <translation>Tu mano está vacía</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 fits both</source>
        <translation>%1 va en las dos puntas</translation>
    </message>
    <message>
        <source>%1 fits left</source>
        <translation>%1 va a la izquierda</translation>
    </message>
    <message>
        <source>%1 fits right</source>
        <translation>%1 va a la derecha</translation>
    </message>
    <message>
        <source>Boneyard %1</source>
        <translation>Pozo %1</translation>
    </message>
    <message>
        <source>Computer holds %1</source>
        <translation>La computadora tiene %1</translation>
    </message>
    <message>
        <source>Computer holds %1; last laid %2</source>
        <translation>La computadora tiene %1; última puesta %2</translation>
    </message>
    <message>
        <source>%1 fits both ends: [ lays it left, ] right</source>
        <translation>%1 va en las dos puntas: [ la pone a la izquierda, ] a la derecha</translation>
    </message>
    <message>
        <source>%1 does not fit either end</source>
        <translation>%1 no va en ninguna punta</translation>
    </message>
    <message>
        <source>%1, fits both ends</source>
        <translation>%1, va en las dos puntas</translation>
    </message>
    <message>
        <source>%1, fits the left end</source>
        <translation>%1, va en la punta izquierda</translation>
    </message>
    <message>
        <source>%1, fits the right end</source>
        <translation>%1, va en la punta derecha</translation>
    </message>
    <message>
        <source>%1, does not fit</source>
        <translation>%1, no va</translation>
    </message>
    <message>
        <source>Wait, the computer is playing</source>
        <translation>Espera, la computadora está jugando</translation>
    </message>
    <message>
        <source>You cannot draw: %1 fits</source>
        <translation>No puedes robar: %1 va</translation>
    </message>
    <message>
        <source>Can&apos;t Play is for your turn in a game</source>
        <translation>No puedo jugar es para tu turno en una partida</translation>
    </message>
    <message>
        <source>You cannot pass: %1 fits</source>
        <translation>No puedes pasar: %1 va</translation>
    </message>
    <message>
        <source>You cannot pass while the boneyard holds %1: draw one</source>
        <translation>No puedes pasar mientras el pozo tenga %1: roba una</translation>
    </message>
    <message>
        <source>Select a domino of your hand first</source>
        <translation>Primero elige una ficha de tu mano</translation>
    </message>
    <message>
        <source>%1 does not fit the left end, %2</source>
        <translation>%1 no va en la punta izquierda, %2</translation>
    </message>
    <message>
        <source>%1 does not fit the right end, %2</source>
        <translation>%1 no va en la punta derecha, %2</translation>
    </message>
    <message>
        <source>left end %1, on %2</source>
        <translation>punta izquierda %1, sobre %2</translation>
    </message>
    <message>
        <source>right end %1, on %2</source>
        <translation>punta derecha %1, sobre %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>casilla %1</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, quedan %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, no domino laid</source>
        <translation>%1, no hay ninguna ficha puesta</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Play Field</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Quitting: today&apos;s games recorded</source>
        <translation>Saliendo: partidas de hoy anotadas</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Saliendo</translation>
    </message>
    <message>
        <source>Saved game opened: you hold %1, the computer %2, the boneyard %3</source>
        <translation>Partida guardada abierta: tienes %1, la computadora %2, el pozo %3</translation>
    </message>
    <message>
        <source>Not your turn to lay</source>
        <translation>No te toca poner</translation>
    </message>
    <message>
        <source>Nothing fits: draw from the boneyard</source>
        <translation>No va ninguna: roba del pozo</translation>
    </message>
    <message>
        <source>Nothing fits: Can&apos;t Play</source>
        <translation>No va ninguna: No puedo jugar</translation>
    </message>
    <message>
        <source>No scores yet.</source>
        <translation>Todavía no hay puntos.</translation>
    </message>
    <message>
        <source>The message line is empty.</source>
        <translation>La línea de mensajes está vacía.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Enlace: %1</translation>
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
        <translation>El autor de Zarvane</translation>
    </message>
    <message>
        <source>Draw dominoes against the computer</source>
        <translation>Dominó robado contra la computadora</translation>
    </message>
    <message>
        <source>with the double-six set of 28 dominoes.</source>
        <translation>con el juego doble seis de 28 fichas.</translation>
    </message>
    <message>
        <source>Match an open end, draw when nothing fits,</source>
        <translation>Casa una punta abierta, roba cuando no vaya ninguna</translation>
    </message>
    <message>
        <source>and be first to lay down your last domino.</source>
        <translation>y sé el primero en poner tu última ficha.</translation>
    </message>
    <message>
        <source>Written for everyone who likes a quiet game.</source>
        <translation>Escrito para todos a quienes les gusta una partida tranquila.</translation>
    </message>
    <message>
        <source>May 11, 1996</source>
        <translation>11 de mayo de 1996</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Player&apos;s Selection</source>
        <translation>Ficha del jugador</translation>
    </message>
    <message>
        <source>Computer&apos;s Selection</source>
        <translation>Ficha de la computadora</translation>
    </message>
    <message>
        <source>Player&apos;s Dominos</source>
        <translation>Fichas del jugador</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominos</source>
        <translation>Fichas de la computadora</translation>
    </message>
    <message>
        <source>BoneYard Dominos</source>
        <translation>Fichas del pozo</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>No puedo jugar</translation>
    </message>
    <message>
        <source>&amp;Game Conditions</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Open a Previous Game</source>
        <translation>&amp;Abrir una partida anterior</translation>
    </message>
    <message>
        <source>&amp;Save the Present Game</source>
        <translation>&amp;Guardar la partida actual</translation>
    </message>
    <message>
        <source>&amp;Restart The Game</source>
        <translation>&amp;Empezar la partida de nuevo</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Historial de partidas</translation>
    </message>
    <message>
        <source>&amp;Playing Conditions</source>
        <translation>&amp;Condiciones de juego</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About Dominos</source>
        <translation>&amp;Acerca de Dominó</translation>
    </message>
    <message>
        <source>Game Conditions</source>
        <translation>Condiciones de juego</translation>
    </message>
    <message>
        <source>Starting the Next Game</source>
        <translation>La siguiente partida</translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation>Nivel de juego</translation>
    </message>
    <message>
        <source>What is Your Name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Zarvane Help</source>
        <translation>Ayuda de Zarvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found next to the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se encontró el archivo de ayuda &lt;b&gt;%1&lt;/b&gt; junto al programa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zarvane met a fault it cannot play on from: %1.<byte value="xd"/>The game is dealt afresh.</source>
        <translation>Zarvane ha tenido un fallo del que no puede seguir jugando: %1.<byte value="xd"/>Se reparten las fichas de nuevo.</translation>
    </message>
    <message>
        <source>an unknown fault</source>
        <translation>un fallo desconocido</translation>
    </message>
</context>
</TS>
