<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Boxes</name>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The Computer has exceeded the mazimum of 18<byte value="xd"/>Dominos and does not have one equal to either<byte value="xd"/>of the two target Dominos on the Screen.  It is now<byte value="xd"/>your turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>O computador chegou ao máximo de 18<byte value="xd"/>pedras e não tem nenhuma que encaixe<byte value="xd"/>nas duas pontas da mesa.  Agora<byte value="xd"/>é a sua vez de jogar...<byte value="xd"/></translation>
    </message>
    <message>
        <source>The Computer Exceeded 18 Dominos..</source>
        <translation>O computador chegou a 18 pedras..</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>You have exceeded the maximum of 18<byte value="xd"/>Dominos.  It is now the Computer&apos;s<byte value="xd"/>turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Você chegou ao máximo de 18<byte value="xd"/>pedras.  Agora é a vez<byte value="xd"/>do computador jogar...<byte value="xd"/></translation>
    </message>
    <message>
        <source>You are only allowed 18 Dominos</source>
        <translation>Você só pode ter 18 pedras</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>A Novice Player.  The Computer will not present much of a challenge to %1.</source>
        <translation>Jogador iniciante.  O computador não vai dar muito trabalho a %1.</translation>
    </message>
    <message>
        <source>An Expert Player.  The Computer will provide fierce competition to %1.</source>
        <translation>Jogador experiente.  O computador vai dar uma briga dura a %1.</translation>
    </message>
    <message>
        <source>%1 and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the largest value will start the next Game.</source>
        <translation>%1 e o computador tiram cada um uma pedra do monte, e quem tirar a pedra de maior valor começa a próxima partida.</translation>
    </message>
    <message>
        <source>The Winner of the Game will place the Set Domino on the Next Game.</source>
        <translation>Quem ganhar a partida põe a pedra de saída na próxima.</translation>
    </message>
    <message>
        <source>Check this Box if You want to record Today&apos;s Wins and Losses.  The Game History of the individual Player can be viewed by a Menu selection.</source>
        <translation>Marque esta caixa se quiser registrar as vitórias e derrotas de hoje.  O histórico de cada jogador pode ser visto por um item do menu.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save the Present Game</source>
        <translation>Salvar a partida atual</translation>
    </message>
    <message>
        <source>Open the Previous Game</source>
        <translation>Abrir uma partida anterior</translation>
    </message>
    <message>
        <source>All Files (*.txt*) | *.txt</source>
        <translation>Todos os arquivos (*.txt*) | *.txt</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>Não foi possível salvar a partida em %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist yet.<byte value="xd"/>Save the game there all the same?</source>
        <translation>%1 é um link para um arquivo que ainda não existe.<byte value="xd"/>Salvar a partida lá mesmo assim?</translation>
    </message>
    <message>
        <source>this game cannot be saved as it stands: %1</source>
        <translation>esta partida não pode ser salva do jeito que está: %1</translation>
    </message>
    <message>
        <source>Ties in the draw for who plays first had taken every domino of this game from the boneyard.<byte value="xd"/>The dominoes are dealt afresh.</source>
        <translation>Os empates no sorteio de quem começa tiraram todas as pedras do monte desta partida.<byte value="xd"/>As pedras são distribuídas de novo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a saved game: %2.</source>
        <translation>O arquivo %1 não pode ser aberto como partida salva: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s Game History..</source>
        <translation>Histórico de partidas de %1..</translation>
    </message>
    <message>
        <source>The history file %1 cannot be read: %2.</source>
        <translation>Não é possível ler o arquivo de histórico %1: %2.</translation>
    </message>
    <message>
        <source>%1,  Your game history is:<byte value="xd"/><byte value="xd"/>Date of Play       Games Won        Games Lost<byte value="xd"/></source>
        <translation>%1,  seu histórico de partidas é:<byte value="xd"/><byte value="xd"/>Data do jogo       Vitórias         Derrotas<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier day is not shown)<byte value="xd"/></source>
        <translation>  (%1 dia anterior não aparece)<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier days are not shown)<byte value="xd"/></source>
        <translation>  (%1 dias anteriores não aparecem)<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 line of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>Não foi possível ler %1 linha do arquivo.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 lines of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>Não foi possível ler %1 linhas do arquivo.<byte value="xd"/></translation>
    </message>
    <message>
        <source>it has reached the limit of %1 MiB a history may hold, and %2</source>
        <translation>chegou ao limite de %1 MiB que um histórico pode ter, e %2</translation>
    </message>
    <message>
        <source>Today&apos;s games could not be recorded in %1: %2.</source>
        <translation>Não foi possível registrar as partidas de hoje em %1: %2.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and a new history holds today&apos;s games.</source>
        <translation>O histórico de partidas %1 tinha chegado ao limite de %2 MiB que um histórico pode ter. Ele foi guardado, como estava, em %3, e um histórico novo guarda as partidas de hoje.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and the next day recorded starts a new one.</source>
        <translation>O histórico de partidas %1 tinha chegado ao limite de %2 MiB que um histórico pode ter. Ele foi guardado, como estava, em %3, e o próximo dia registrado começa um novo.</translation>
    </message>
    <message>
        <source>the moment of play</source>
        <translation>o momento da partida</translation>
    </message>
    <message>
        <source>the player&apos;s name</source>
        <translation>o nome do jogador</translation>
    </message>
    <message>
        <source>the places of the player&apos;s hand</source>
        <translation>as casas da mão do jogador</translation>
    </message>
    <message>
        <source>the places of the computer&apos;s hand</source>
        <translation>as casas da mão do computador</translation>
    </message>
    <message>
        <source>the dominoes on the left of the line of play</source>
        <translation>as pedras à esquerda da linha de jogo</translation>
    </message>
    <message>
        <source>the dominoes on the right of the line of play</source>
        <translation>as pedras à direita da linha de jogo</translation>
    </message>
    <message>
        <source>the domino the player laid last</source>
        <translation>a última pedra que o jogador pôs</translation>
    </message>
    <message>
        <source>the domino the computer laid last</source>
        <translation>a última pedra que o computador pôs</translation>
    </message>
    <message>
        <source>where the left end lies across the play field</source>
        <translation>onde fica a ponta esquerda na largura da mesa</translation>
    </message>
    <message>
        <source>where the left end lies down the play field</source>
        <translation>onde fica a ponta esquerda na altura da mesa</translation>
    </message>
    <message>
        <source>where the right end lies across the play field</source>
        <translation>onde fica a ponta direita na largura da mesa</translation>
    </message>
    <message>
        <source>where the right end lies down the play field</source>
        <translation>onde fica a ponta direita na altura da mesa</translation>
    </message>
    <message>
        <source>the player&apos;s draw for who starts</source>
        <translation>a pedra do jogador no sorteio de quem começa</translation>
    </message>
    <message>
        <source>the computer&apos;s draw for who starts</source>
        <translation>a pedra do computador no sorteio de quem começa</translation>
    </message>
    <message>
        <source>whether the winner starts the next game</source>
        <translation>se quem ganha começa a próxima partida</translation>
    </message>
    <message>
        <source>the player&apos;s score</source>
        <translation>os pontos do jogador</translation>
    </message>
    <message>
        <source>the computer&apos;s score</source>
        <translation>os pontos do computador</translation>
    </message>
    <message>
        <source>the computer&apos;s place in its hand</source>
        <translation>a casa do computador na sua mão</translation>
    </message>
    <message>
        <source>whether the player passed</source>
        <translation>se o jogador passou</translation>
    </message>
    <message>
        <source>whether the computer passed</source>
        <translation>se o computador passou</translation>
    </message>
    <message>
        <source>where a domino was last drawn</source>
        <translation>onde uma pedra foi comprada por último</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal</source>
        <translation>se o jogador já tem as sete pedras da distribuição</translation>
    </message>
    <message>
        <source>whether the computer holds all seven of the deal</source>
        <translation>se o computador já tem as sete pedras da distribuição</translation>
    </message>
    <message>
        <source>whether today&apos;s games are recorded</source>
        <translation>se as partidas de hoje são registradas</translation>
    </message>
    <message>
        <source>whether the computer plays as an expert</source>
        <translation>se o computador joga como experiente</translation>
    </message>
    <message>
        <source>the player&apos;s hand</source>
        <translation>a mão do jogador</translation>
    </message>
    <message>
        <source>the computer&apos;s hand</source>
        <translation>a mão do computador</translation>
    </message>
    <message>
        <source>the boneyard</source>
        <translation>o monte</translation>
    </message>
    <message>
        <source>the left of the line of play</source>
        <translation>a esquerda da linha de jogo</translation>
    </message>
    <message>
        <source>the right of the line of play</source>
        <translation>a direita da linha de jogo</translation>
    </message>
    <message>
        <source>the counts</source>
        <translation>as contagens</translation>
    </message>
    <message>
        <source>the ends of the line of play, the draws for who starts and the scores</source>
        <translation>as pontas da linha de jogo, o sorteio de quem começa e os pontos</translation>
    </message>
    <message>
        <source>the turn&apos;s flags</source>
        <translation>as marcas da vez</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>as opções</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, coluna %2</translation>
    </message>
    <message>
        <source>line %1, item %2 (%3)</source>
        <translation>linha %1, item %2 (%3)</translation>
    </message>
    <message>
        <source>line %1 (%2) holds fewer than the %3 items it should</source>
        <translation>a linha %1 (%2) tem menos que os %3 itens que deveria ter</translation>
    </message>
    <message>
        <source>%1 should be a whole number but holds %2</source>
        <translation>%1 deveria ser um número inteiro, mas contém %2</translation>
    </message>
    <message>
        <source>%1 should be a number but holds %2</source>
        <translation>%1 deveria ser um número, mas contém %2</translation>
    </message>
    <message>
        <source>%1 should be True or False but holds %2</source>
        <translation>%1 deveria ser True ou False, mas contém %2</translation>
    </message>
    <message>
        <source>%1 holds characters no text of the game has</source>
        <translation>%1 contém caracteres que nenhum texto do jogo tem</translation>
    </message>
    <message>
        <source>%1 holds %2, outside %3 to %4</source>
        <translation>%1 contém %2, fora do intervalo de %3 a %4</translation>
    </message>
    <message>
        <source>%1: %2 and %3 are neither a domino nor an emptied place</source>
        <translation>%1: %2 e %3 não são nem uma pedra nem uma casa vazia</translation>
    </message>
    <message>
        <source>%1 holds %2 where its own number belongs</source>
        <translation>%1 contém %2 onde deveria estar o seu próprio número</translation>
    </message>
    <message>
        <source>%1 does not match the open end of the row before it</source>
        <translation>%1 não encaixa na ponta aberta da linha anterior</translation>
    </message>
    <message>
        <source>the game was saved in a turn of play, but no set domino has been laid</source>
        <translation>a partida foi salva numa vez de jogar, mas nenhuma pedra de saída foi posta</translation>
    </message>
    <message>
        <source>one side of the line of play holds dominoes and the other none</source>
        <translation>um lado da linha de jogo tem pedras e o outro nenhuma</translation>
    </message>
    <message>
        <source>the two sides of the line of play do not start with the same set domino</source>
        <translation>os dois lados da linha de jogo não começam com a mesma pedra de saída</translation>
    </message>
    <message>
        <source>%1 holds %2, which is already elsewhere in the game</source>
        <translation>%1 contém %2, que já está em outro lugar da partida</translation>
    </message>
    <message>
        <source>the domino %1 is nowhere in the game</source>
        <translation>a pedra %1 não está em lugar nenhum da partida</translation>
    </message>
    <message>
        <source>%1 is empty in the middle of the deal</source>
        <translation>%1 está vazia no meio da distribuição</translation>
    </message>
    <message>
        <source>%1 is %2, but the hand&apos;s pips add up to %3</source>
        <translation>%1 é %2, mas os pontos da mão somam %3</translation>
    </message>
    <message>
        <source>both sides drew dominoes of the same value for who starts, so neither side can start the deal</source>
        <translation>os dois lados tiraram pedras de mesmo valor no sorteio de quem começa, então nenhum pode começar a distribuição</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places during the deal, where it always has 7</source>
        <translation>a mão do computador tem %1 casas durante a distribuição, quando sempre tem 7</translation>
    </message>
    <message>
        <source>the player holds more than 7 dominoes during the deal</source>
        <translation>o jogador tem mais de 7 pedras durante a distribuição</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal does not agree with the %1 dominoes in the player&apos;s hand</source>
        <translation>se o jogador já tem as sete pedras da distribuição não confere com as %1 pedras na mão do jogador</translation>
    </message>
    <message>
        <source>the player has drawn before the computer, which starts</source>
        <translation>o jogador comprou antes do computador, que é quem começa</translation>
    </message>
    <message>
        <source>the computer has drawn before the player, who starts</source>
        <translation>o computador comprou antes do jogador, que é quem começa</translation>
    </message>
    <message>
        <source>the set domino is awaited before both sides hold seven</source>
        <translation>a pedra de saída é esperada antes de os dois lados terem sete pedras</translation>
    </message>
    <message>
        <source>the set domino is awaited from the player, but the computer starts</source>
        <translation>a pedra de saída é esperada do jogador, mas quem começa é o computador</translation>
    </message>
    <message>
        <source>the player&apos;s hand is empty, so the game is over</source>
        <translation>a mão do jogador está vazia, então a partida acabou</translation>
    </message>
    <message>
        <source>the computer&apos;s hand is empty, so the game is over</source>
        <translation>a mão do computador está vazia, então a partida acabou</translation>
    </message>
    <message>
        <source>the boneyard holds %1 dominoes during play, but the deal leaves at most %2 there</source>
        <translation>o monte tem %1 pedras durante o jogo, mas a distribuição deixa no máximo %2 nele</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 domino and the computer passes only when it is empty</source>
        <translation>a partida diz que o computador passou, mas o monte tem %1 pedra e o computador só passa quando ele está vazio</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 dominoes and the computer passes only when it is empty</source>
        <translation>a partida diz que o computador passou, mas o monte tem %1 pedras e o computador só passa quando ele está vazio</translation>
    </message>
    <message>
        <source>a side holds its seven dominoes before the draw for who plays first</source>
        <translation>um lado tem as suas sete pedras antes do sorteio de quem começa</translation>
    </message>
    <message>
        <source>the player&apos;s hand has %1 places before the draw for who plays first, where it has 0 or 1</source>
        <translation>a mão do jogador tem %1 casas antes do sorteio de quem começa, quando tem 0 ou 1</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places before the draw for who plays first, where it always has 7</source>
        <translation>a mão do computador tem %1 casas antes do sorteio de quem começa, quando sempre tem 7</translation>
    </message>
    <message>
        <source>the game was saved at a moment in the middle of a sequence, where no game is ever saved</source>
        <translation>a partida foi salva no meio de uma jogada, quando nenhuma partida é salva</translation>
    </message>
    <message>
        <source>the game says both sides have passed, so the game is blocked and over</source>
        <translation>a partida diz que os dois lados passaram, então o jogo está trancado e acabou</translation>
    </message>
    <message>
        <source>the line of play holds dominoes before the set domino has been laid</source>
        <translation>a linha de jogo tem pedras antes de a pedra de saída ser posta</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it holds %1 line, fewer than any saved game</source>
        <translation>tem %1 linha, menos que qualquer partida salva</translation>
    </message>
    <message>
        <source>it holds %1 lines, fewer than any saved game</source>
        <translation>tem %1 linhas, menos que qualquer partida salva</translation>
    </message>
    <message>
        <source>%1 holds %2, which is no moment of play</source>
        <translation>%1 contém %2, que não é nenhum momento da partida</translation>
    </message>
    <message>
        <source>%1 is no domino</source>
        <translation>%1 não é nenhuma pedra</translation>
    </message>
    <message>
        <source>it holds %1 lines, but the counts in line 1 call for %2</source>
        <translation>tem %1 linhas, mas as contagens da linha 1 pedem %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1, Click on any Domino in the BoneYard to see who Plays First..</source>
        <translation>%1, clique em qualquer pedra do monte para ver quem começa..</translation>
    </message>
    <message>
        <source>%1&apos;s Score is %2</source>
        <translation>Pontos de %1: %2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score is %1</source>
        <translation>Pontos do computador: %1</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking....</source>
        <translation>%1, o computador está pensando....</translation>
    </message>
    <message>
        <source>The Computer has the Highest Domino, and will Start the Game..</source>
        <translation>O computador tem a pedra mais alta e vai começar a partida..</translation>
    </message>
    <message>
        <source>%1 has the Highest Domino, and will Start the Game..</source>
        <translation>%1 tem a pedra mais alta e vai começar a partida..</translation>
    </message>
    <message>
        <source>%1, You Tied with the Computer, Reselect another Domino</source>
        <translation>%1, você empatou com o computador; escolha outra pedra</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos in the BoneYard..</source>
        <translation>%1, clique em 7 pedras do monte..</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos from the BoneYard..</source>
        <translation>%1, compre 7 pedras do monte clicando nelas..</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Domino in the BoneYard..</source>
        <translation>%1, clique em mais %2 pedra do monte..</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Dominos in the BoneYard..</source>
        <translation>%1, clique em mais %2 pedras do monte..</translation>
    </message>
    <message>
        <source>The Computer&apos;s Turn to Play....</source>
        <translation>É a vez do computador jogar....</translation>
    </message>
    <message>
        <source>The Computer will Select 7 Dominos from the BoneYard</source>
        <translation>O computador vai escolher 7 pedras do monte</translation>
    </message>
    <message>
        <source>%1, The Computer will Draw 7 Dominos from the BoneYard..</source>
        <translation>%1, o computador vai comprar 7 pedras do monte..</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Domino from the BoneYard</source>
        <translation>O computador vai comprar mais %1 pedra do monte</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Dominos from the BoneYard</source>
        <translation>O computador vai comprar mais %1 pedras do monte</translation>
    </message>
    <message>
        <source>%1, Click on any Domino you wish to be played as the Set Domino..</source>
        <translation>%1, clique na pedra que você quer jogar como pedra de saída..</translation>
    </message>
    <message>
        <source>The Computer will now select a Domino to be used as the Set Domino..</source>
        <translation>O computador vai escolher agora a pedra de saída..</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Domios</source>
        <translation>%1, clique com o botão esquerdo numa das suas pedras</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Dominos..</source>
        <translation>%1, clique com o botão esquerdo numa das suas pedras..</translation>
    </message>
    <message>
        <source>%1,  Click the Left Mouse on one of your Dominos...</source>
        <translation>%1,  clique com o botão esquerdo numa das suas pedras...</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking..</source>
        <translation>%1, o computador está pensando..</translation>
    </message>
    <message>
        <source>%1, It&apos;s Your Turn, The Computer Can&apos;t Play..</source>
        <translation>%1, é a sua vez: o computador não pode jogar..</translation>
    </message>
    <message>
        <source>%1, Click on the corresponding Domino in the Play Field..</source>
        <translation>%1, clique na pedra correspondente na mesa..</translation>
    </message>
    <message>
        <source>%1, Wrong Selection, try again......</source>
        <translation>%1, essa pedra não encaixa aí; tente de novo......</translation>
    </message>
    <message>
        <source>%1, Wrong Selection....</source>
        <translation>%1, essa pedra não encaixa aí....</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>%1&apos;s Score=%2</source>
        <translation>Pontos de %1=%2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=%1</source>
        <translation>Pontos do computador=%1</translation>
    </message>
    <message>
        <source>Computer&apos;sScore=%1</source>
        <translation>Pontos do computador=%1</translation>
    </message>
    <message>
        <source>Games Won=%1</source>
        <translation>Vitórias=%1</translation>
    </message>
    <message>
        <source>Games Lost=%1</source>
        <translation>Derrotas=%1</translation>
    </message>
    <message>
        <source>Player&apos;s Score=</source>
        <translation>Pontos do jogador=</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=</source>
        <translation>Pontos do computador=</translation>
    </message>
    <message>
        <source>Games Won=</source>
        <translation>Vitórias=</translation>
    </message>
    <message>
        <source>Games Lost=</source>
        <translation>Derrotas=</translation>
    </message>
    <message>
        <source>%1&apos;s Dominos</source>
        <translation>Pedras de %1</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a file</source>
        <translation>o seu arquivo de trava %1 é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a file</source>
        <translation>o seu arquivo de trava %1 é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a socket, not a file</source>
        <translation>o seu arquivo de trava %1 é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>its lock file %1 is a device, not a file</source>
        <translation>o seu arquivo de trava %1 é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>o seu arquivo de trava %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>the folder %1 is owned by user %2</source>
        <translation>a pasta %1 pertence ao usuário %2</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>outros usuários podem gravar na pasta %1</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users through its access control list</source>
        <translation>outros usuários podem gravar na pasta %1 pela sua lista de controle de acesso</translation>
    </message>
    <message>
        <source>the folder %1 is writable by the group %2</source>
        <translation>o grupo %2 pode gravar na pasta %1</translation>
    </message>
    <message>
        <source>the link %1 is owned by user %2, and links of other users are not followed</source>
        <translation>o link %1 pertence ao usuário %2, e links de outros usuários não são seguidos</translation>
    </message>
    <message>
        <source>the current folder cannot be found (%1)</source>
        <translation>a pasta atual não foi encontrada (%1)</translation>
    </message>
    <message>
        <source>the folder / cannot be examined (%1)</source>
        <translation>não é possível examinar a pasta / (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be examined (%2)</source>
        <translation>não é possível examinar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>não é possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be kept private (%2)</source>
        <translation>não é possível manter a pasta %1 privada (%2)</translation>
    </message>
    <message>
        <source>the links on the way to the folder %1 go round in a circle</source>
        <translation>os links no caminho até a pasta %1 andam em círculo</translation>
    </message>
    <message>
        <source>the link %1 cannot be read (%2)</source>
        <translation>não é possível ler o link %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>não é possível abri-lo (%1)</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não é possível lê-lo (%1)</translation>
    </message>
    <message>
        <source>it was replaced while it was being opened</source>
        <translation>foi substituído enquanto era aberto</translation>
    </message>
    <message>
        <source>its link cannot be read (%1)</source>
        <translation>não é possível ler o seu link (%1)</translation>
    </message>
    <message>
        <source>its links go round in a circle</source>
        <translation>os seus links andam em círculo</translation>
    </message>
    <message>
        <source>the file may not be written (%1)</source>
        <translation>não é permitido gravar o arquivo (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>não é possível examinar o arquivo (%1)</translation>
    </message>
    <message>
        <source>the file was replaced while it was being saved</source>
        <translation>o arquivo foi substituído enquanto era salvo</translation>
    </message>
    <message>
        <source>no file can be made in its folder (%1)</source>
        <translation>não é possível criar nenhum arquivo na sua pasta (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>a gravação falhou (%1)</translation>
    </message>
    <message>
        <source>the file&apos;s permissions could not be kept (%1)</source>
        <translation>não foi possível manter as permissões do arquivo (%1)</translation>
    </message>
    <message>
        <source>the file could not be flushed to the disk (%1)</source>
        <translation>não foi possível gravar o arquivo no disco (%1)</translation>
    </message>
    <message>
        <source>the new file could not be named (%1)</source>
        <translation>não foi possível dar nome ao arquivo novo (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1)</source>
        <translation>o arquivo novo não pôde tomar o lugar do antigo (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be examined (%2)</source>
        <translation>não é possível examinar o seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>não é possível criar o seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 is owned by user %2</source>
        <translation>o seu arquivo de trava %1 pertence ao usuário %2</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>não é possível abrir o seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 was replaced while it was being opened</source>
        <translation>o seu arquivo de trava %1 foi substituído enquanto era aberto</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be kept private (%2)</source>
        <translation>não é possível manter privado o seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 keeps changing</source>
        <translation>o seu arquivo de trava %1 não para de mudar</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>não é possível travar o seu arquivo de trava %1 (%2)</translation>
    </message>
    <message>
        <source>another copy of the game</source>
        <translation>outra cópia do jogo</translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation>outra cópia do jogo (processo %1)</translation>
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
        <translation>%1 o mantém travado e não dá sinal de atividade há %2</translation>
    </message>
    <message>
        <source>%1 has held it locked for %2</source>
        <translation>%1 o mantém travado há %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>não é possível gravar na pasta %1</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <translation>todos os nomes para guardá-lo à parte estão ocupados</translation>
    </message>
    <message>
        <source>every name to set it aside under was taken</source>
        <translation>todos os nomes para guardá-lo à parte estavam ocupados</translation>
    </message>
    <message>
        <source>it could not be set aside as %1 (%2)</source>
        <translation>não foi possível guardá-lo à parte como %1 (%2)</translation>
    </message>
    <message>
        <source>no new history could be written: %1</source>
        <translation>não foi possível gravar um histórico novo: %1</translation>
    </message>
    <message>
        <source>it could not be set aside (%1)</source>
        <translation>não foi possível guardá-lo à parte (%1)</translation>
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
        <translation>VENCEDOR</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Você perdeu</translation>
    </message>
    <message>
        <source>%1 ...WINS...</source>
        <translation>%1 ...VENCEU...</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Você venceu</translation>
    </message>
    <message>
        <source>With A Score of %1</source>
        <translation>Com %1 pontos</translation>
    </message>
    <message>
        <source>With a Score of %1</source>
        <translation>Com %1 pontos</translation>
    </message>
    <message>
        <source>Sorry, %1</source>
        <translation>Sinto muito, %1</translation>
    </message>
    <message>
        <source>The Computer Wins</source>
        <translation>O computador venceu</translation>
    </message>
    <message>
        <source>%1, You and the Computer Tied with a Score of %2</source>
        <translation>%1, você e o computador empataram com %2 pontos</translation>
    </message>
    <message>
        <source>Sorry, Ties Don&apos;t Count</source>
        <translation>Sinto muito, empates não contam</translation>
    </message>
    <message>
        <source>You won: you laid your last domino. Totals: you %1, the computer %2.</source>
        <translation>Você venceu: bateu com a sua última pedra. Pontos: você %1, o computador %2.</translation>
    </message>
    <message>
        <source>You lost: the computer laid its last domino. Totals: you %1, the computer %2.</source>
        <translation>Você perdeu: o computador bateu com a última pedra dele. Pontos: você %1, o computador %2.</translation>
    </message>
    <message>
        <source>You won: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Você venceu: jogo trancado, ganha quem soma menos. Pontos: você %1, o computador %2.</translation>
    </message>
    <message>
        <source>You lost: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>Você perdeu: jogo trancado, ganha quem soma menos. Pontos: você %1, o computador %2.</translation>
    </message>
    <message>
        <source>A tie: both blocked with equal totals; ties don&apos;t count. Totals: you %1, the computer %2.</source>
        <translation>Empate: jogo trancado com pontos iguais; empates não contam. Pontos: você %1, o computador %2.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 domino</source>
        <translation>%1 pedra</translation>
    </message>
    <message>
        <source>%1 dominoes</source>
        <translation>%1 pedras</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: you start</source>
        <translation>Você tirou %1, o computador %2: você começa</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: the computer starts</source>
        <translation>Você tirou %1, o computador %2: o computador começa</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: a tie, draw again</source>
        <translation>Você tirou %1, o computador %2: empate, tire de novo</translation>
    </message>
    <message>
        <source>You laid the set domino %1</source>
        <translation>Você pôs a pedra de saída %1</translation>
    </message>
    <message>
        <source>You laid %1 on the left end, now %2</source>
        <translation>Você pôs %1 na ponta esquerda, agora %2</translation>
    </message>
    <message>
        <source>You laid %1 on the right end, now %2</source>
        <translation>Você pôs %1 na ponta direita, agora %2</translation>
    </message>
    <message>
        <source>You drew %1</source>
        <translation>Você comprou %1</translation>
    </message>
    <message>
        <source>You drew %1, at the end of your hand</source>
        <translation>Você comprou %1, no fim da sua mão</translation>
    </message>
    <message>
        <source>You drew %1, place %2 of %3</source>
        <translation>Você comprou %1, casa %2 de %3</translation>
    </message>
    <message>
        <source>Computer drew %1, cannot play</source>
        <translation>O computador comprou %1, não pode jogar</translation>
    </message>
    <message>
        <source>Computer drew %1</source>
        <translation>O computador comprou %1</translation>
    </message>
    <message>
        <source>Computer cannot play</source>
        <translation>O computador não pode jogar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2cannot play</source>
        <translation>O computador comprou %1, pôs a pedra de saída %2 e não pode jogar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2</source>
        <translation>O computador comprou %1 e pôs a pedra de saída %2</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1cannot play</source>
        <translation>O computador pôs a pedra de saída %1 e não pode jogar</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1</source>
        <translation>O computador pôs a pedra de saída %1</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 leftcannot play</source>
        <translation>O computador comprou %1, pôs %2 à esquerda e não pode jogar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 left</source>
        <translation>O computador comprou %1 e pôs %2 à esquerda</translation>
    </message>
    <message>
        <source>Computer laid %1 leftcannot play</source>
        <translation>O computador pôs %1 à esquerda e não pode jogar</translation>
    </message>
    <message>
        <source>Computer laid %1 left</source>
        <translation>O computador pôs %1 à esquerda</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 rightcannot play</source>
        <translation>O computador comprou %1, pôs %2 à direita e não pode jogar</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 right</source>
        <translation>O computador comprou %1 e pôs %2 à direita</translation>
    </message>
    <message>
        <source>Computer laid %1 rightcannot play</source>
        <translation>O computador pôs %1 à direita e não pode jogar</translation>
    </message>
    <message>
        <source>Computer laid %1 right</source>
        <translation>O computador pôs %1 à direita</translation>
    </message>
    <message>
        <source>Computer holds %1, boneyard %2</source>
        <translation>O computador tem %1, monte %2</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>The computer drew %1, it holds %2</source>
        <translation>O computador comprou %1, tem %2</translation>
    </message>
    <message>
        <source>You selected %1</source>
        <translation>Você escolheu %1</translation>
    </message>
    <message>
        <source>No domino laid</source>
        <translation>Nenhuma pedra na mesa</translation>
    </message>
    <message>
        <source>Ends %1 and %2</source>
        <translation>Pontas %1 e %2</translation>
    </message>
    <message>
        <source>Your hand is empty</source>
        <translation>Sua mão está vazia</translation>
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
        <translation>%1 encaixa nas duas pontas</translation>
    </message>
    <message>
        <source>%1 fits left</source>
        <translation>%1 encaixa à esquerda</translation>
    </message>
    <message>
        <source>%1 fits right</source>
        <translation>%1 encaixa à direita</translation>
    </message>
    <message>
        <source>Boneyard %1</source>
        <translation>Monte %1</translation>
    </message>
    <message>
        <source>Computer holds %1</source>
        <translation>O computador tem %1</translation>
    </message>
    <message>
        <source>Computer holds %1; last laid %2</source>
        <translation>O computador tem %1; última posta %2</translation>
    </message>
    <message>
        <source>%1 fits both ends: [ lays it left, ] right</source>
        <translation>%1 encaixa nas duas pontas: [ põe à esquerda, ] à direita</translation>
    </message>
    <message>
        <source>%1 does not fit either end</source>
        <translation>%1 não encaixa em nenhuma ponta</translation>
    </message>
    <message>
        <source>%1, fits both ends</source>
        <translation>%1, encaixa nas duas pontas</translation>
    </message>
    <message>
        <source>%1, fits the left end</source>
        <translation>%1, encaixa na ponta esquerda</translation>
    </message>
    <message>
        <source>%1, fits the right end</source>
        <translation>%1, encaixa na ponta direita</translation>
    </message>
    <message>
        <source>%1, does not fit</source>
        <translation>%1, não encaixa</translation>
    </message>
    <message>
        <source>Wait, the computer is playing</source>
        <translation>Espere, o computador está jogando</translation>
    </message>
    <message>
        <source>You cannot draw: %1 fits</source>
        <translation>Você não pode comprar: %1 encaixa</translation>
    </message>
    <message>
        <source>Can&apos;t Play is for your turn in a game</source>
        <translation>Não posso jogar é para a sua vez numa partida</translation>
    </message>
    <message>
        <source>You cannot pass: %1 fits</source>
        <translation>Você não pode passar: %1 encaixa</translation>
    </message>
    <message>
        <source>You cannot pass while the boneyard holds %1: draw one</source>
        <translation>Você não pode passar enquanto o monte tiver %1: compre uma</translation>
    </message>
    <message>
        <source>Select a domino of your hand first</source>
        <translation>Escolha primeiro uma pedra da sua mão</translation>
    </message>
    <message>
        <source>%1 does not fit the left end, %2</source>
        <translation>%1 não encaixa na ponta esquerda, %2</translation>
    </message>
    <message>
        <source>%1 does not fit the right end, %2</source>
        <translation>%1 não encaixa na ponta direita, %2</translation>
    </message>
    <message>
        <source>left end %1, on %2</source>
        <translation>ponta esquerda %1, sobre %2</translation>
    </message>
    <message>
        <source>right end %1, on %2</source>
        <translation>ponta direita %1, sobre %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>casa %1</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, restam %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, no domino laid</source>
        <translation>%1, nenhuma pedra na mesa</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Play Field</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>Quitting: today&apos;s games recorded</source>
        <translation>Saindo: partidas de hoje registradas</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>Saindo</translation>
    </message>
    <message>
        <source>Saved game opened: you hold %1, the computer %2, the boneyard %3</source>
        <translation>Partida salva aberta: você tem %1, o computador %2, o monte %3</translation>
    </message>
    <message>
        <source>Not your turn to lay</source>
        <translation>Não é a sua vez de jogar</translation>
    </message>
    <message>
        <source>Nothing fits: draw from the boneyard</source>
        <translation>Nenhuma encaixa: compre do monte</translation>
    </message>
    <message>
        <source>Nothing fits: Can&apos;t Play</source>
        <translation>Nenhuma encaixa: Não posso jogar</translation>
    </message>
    <message>
        <source>No scores yet.</source>
        <translation>Ainda não há pontos.</translation>
    </message>
    <message>
        <source>The message line is empty.</source>
        <translation>A linha de mensagens está vazia.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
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
        <translation>O autor de Zarvane</translation>
    </message>
    <message>
        <source>Draw dominoes against the computer</source>
        <translation>Dominó de compra contra o computador</translation>
    </message>
    <message>
        <source>with the double-six set of 28 dominoes.</source>
        <translation>com o jogo duplo-seis de 28 pedras.</translation>
    </message>
    <message>
        <source>Match an open end, draw when nothing fits,</source>
        <translation>Encaixe numa ponta aberta, compre quando nada encaixar</translation>
    </message>
    <message>
        <source>and be first to lay down your last domino.</source>
        <translation>e seja o primeiro a bater com a sua última pedra.</translation>
    </message>
    <message>
        <source>Written for everyone who likes a quiet game.</source>
        <translation>Escrito para todos que gostam de uma partida tranquila.</translation>
    </message>
    <message>
        <source>May 11, 1996</source>
        <translation>11 de maio de 1996</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Player&apos;s Selection</source>
        <translation>Pedra do jogador</translation>
    </message>
    <message>
        <source>Computer&apos;s Selection</source>
        <translation>Pedra do computador</translation>
    </message>
    <message>
        <source>Player&apos;s Dominos</source>
        <translation>Pedras do jogador</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominos</source>
        <translation>Pedras do computador</translation>
    </message>
    <message>
        <source>BoneYard Dominos</source>
        <translation>Pedras do monte</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>Não posso jogar</translation>
    </message>
    <message>
        <source>&amp;Game Conditions</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Open a Previous Game</source>
        <translation>&amp;Abrir uma partida anterior</translation>
    </message>
    <message>
        <source>&amp;Save the Present Game</source>
        <translation>&amp;Salvar a partida atual</translation>
    </message>
    <message>
        <source>&amp;Restart The Game</source>
        <translation>&amp;Recomeçar a partida</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;Histórico de partidas</translation>
    </message>
    <message>
        <source>&amp;Playing Conditions</source>
        <translation>&amp;Condições de jogo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About Dominos</source>
        <translation>&amp;Sobre o Dominó</translation>
    </message>
    <message>
        <source>Game Conditions</source>
        <translation>Condições de jogo</translation>
    </message>
    <message>
        <source>Starting the Next Game</source>
        <translation>A próxima partida</translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation>Nível de jogo</translation>
    </message>
    <message>
        <source>What is Your Name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Zarvane Help</source>
        <translation>Ajuda do Zarvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found next to the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; não foi encontrado junto ao programa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zarvane met a fault it cannot play on from: %1.<byte value="xd"/>The game is dealt afresh.</source>
        <translation>O Zarvane encontrou uma falha da qual não consegue continuar: %1.<byte value="xd"/>As pedras são distribuídas de novo.</translation>
    </message>
    <message>
        <source>an unknown fault</source>
        <translation>uma falha desconhecida</translation>
    </message>
</context>
</TS>
