<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Boxes</name>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>The Computer has exceeded the mazimum of 18<byte value="xd"/>Dominos and does not have one equal to either<byte value="xd"/>of the two target Dominos on the Screen.  It is now<byte value="xd"/>your turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>تجاوز الحاسوب الحد الأقصى وهو ١٨ قطعة،<byte value="xd"/>وليست لديه قطعة تطابق أيًّا من<byte value="xd"/>طرفَي السلسلة على الشاشة.<byte value="xd"/>الدور لك الآن...<byte value="xd"/></translation>
    </message>
    <message>
        <source>The Computer Exceeded 18 Dominos..</source>
        <translation>تجاوز الحاسوب ١٨ قطعة</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>You have exceeded the maximum of 18<byte value="xd"/>Dominos.  It is now the Computer&apos;s<byte value="xd"/>turn to Play...<byte value="xd"/></source>
        <translation>%1<byte value="xd"/><byte value="xd"/>لقد تجاوزت الحد الأقصى وهو ١٨ قطعة.<byte value="xd"/>الدور الآن للحاسوب...<byte value="xd"/></translation>
    </message>
    <message>
        <source>You are only allowed 18 Dominos</source>
        <translation>لا يُسمح لك بأكثر من ١٨ قطعة</translation>
    </message>
</context>
<context>
    <name>Conditions</name>
    <message>
        <source>A Novice Player.  The Computer will not present much of a challenge to %1.</source>
        <translation>لاعب مبتدئ. لن يكون الحاسوب خصمًا صعبًا أمام %1.</translation>
    </message>
    <message>
        <source>An Expert Player.  The Computer will provide fierce competition to %1.</source>
        <translation>لاعب خبير. سيكون الحاسوب خصمًا عنيدًا أمام %1.</translation>
    </message>
    <message>
        <source>%1 and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the largest value will start the next Game.</source>
        <translation>يسحب %1 والحاسوب قطعة واحدة لكلٍّ منهما من الكومة، ومن كانت قطعته أعلى قيمةً يبدأ الجولة التالية.</translation>
    </message>
    <message>
        <source>The Winner of the Game will place the Set Domino on the Next Game.</source>
        <translation>الفائز بالجولة يضع قطعة البداية في الجولة التالية.</translation>
    </message>
    <message>
        <source>Check this Box if You want to record Today&apos;s Wins and Losses.  The Game History of the individual Player can be viewed by a Menu selection.</source>
        <translation>ضع علامة في هذا المربع إذا أردت تسجيل جولاتك الرابحة والخاسرة اليوم. ويمكن عرض سجل جولات كل لاعب من القائمة.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save the Present Game</source>
        <translation>حفظ الجولة الحالية</translation>
    </message>
    <message>
        <source>Open the Previous Game</source>
        <translation>فتح جولة محفوظة</translation>
    </message>
    <message>
        <source>All Files (*.txt*) | *.txt</source>
        <translation>كل الملفات (*.txt*) | *.txt</translation>
    </message>
    <message>
        <source>The game could not be saved in %1: %2.</source>
        <translation>تعذّر حفظ الجولة في %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist yet.<byte value="xd"/>Save the game there all the same?</source>
        <translation>%1 رابط إلى ملف غير موجود بعد.<byte value="xd"/>هل تريد حفظ الجولة هناك مع ذلك؟</translation>
    </message>
    <message>
        <source>this game cannot be saved as it stands: %1</source>
        <translation>لا يمكن حفظ هذه الجولة على حالها: %1</translation>
    </message>
    <message>
        <source>Ties in the draw for who plays first had taken every domino of this game from the boneyard.<byte value="xd"/>The dominoes are dealt afresh.</source>
        <translation>تكرّر التعادل في السحب لتحديد من يبدأ حتى فرغت الكومة من كل قطعها.<byte value="xd"/>ستُوزَّع القطع من جديد.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a saved game: %2.</source>
        <translation>لا يمكن فتح الملف %1 كجولة محفوظة: %2.</translation>
    </message>
    <message>
        <source>%1&apos;s Game History..</source>
        <translation>سجل جولات %1</translation>
    </message>
    <message>
        <source>The history file %1 cannot be read: %2.</source>
        <translation>تتعذّر قراءة ملف السجل %1: %2.</translation>
    </message>
    <message>
        <source>%1,  Your game history is:<byte value="xd"/><byte value="xd"/>Date of Play       Games Won        Games Lost<byte value="xd"/></source>
        <translation>%1، هذا سجل جولاتك:<byte value="xd"/><byte value="xd"/>تاريخ اللعب         الرابحة          الخاسرة<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier day is not shown)<byte value="xd"/></source>
        <translation>  (لا يُعرض %1 يوم سابق)<byte value="xd"/></translation>
    </message>
    <message>
        <source>  (%1 earlier days are not shown)<byte value="xd"/></source>
        <translation>  (لا تُعرض أيام سابقة عددها %1)<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 line of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>تعذّرت قراءة %1 سطر من الملف.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 lines of the file could not be read.<byte value="xd"/></source>
        <translation><byte value="xd"/>تعذّرت قراءة أسطر من الملف عددها %1.<byte value="xd"/></translation>
    </message>
    <message>
        <source>it has reached the limit of %1 MiB a history may hold, and %2</source>
        <translation>بلغ الحد الأقصى لحجم السجل وهو %1 MiB، و%2</translation>
    </message>
    <message>
        <source>Today&apos;s games could not be recorded in %1: %2.</source>
        <translation>تعذّر تسجيل جولات اليوم في %1: %2.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and a new history holds today&apos;s games.</source>
        <translation>بلغ سجل الجولات %1 الحد الأقصى لحجم السجل وهو %2 MiB. وقد حُفظ كما هو في %3، وسُجّلت جولات اليوم في سجل جديد.</translation>
    </message>
    <message>
        <source>The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it was, in %3, and the next day recorded starts a new one.</source>
        <translation>بلغ سجل الجولات %1 الحد الأقصى لحجم السجل وهو %2 MiB. وقد حُفظ كما هو في %3، وسيبدأ سجل جديد مع أول يوم يُسجَّل بعد ذلك.</translation>
    </message>
    <message>
        <source>the moment of play</source>
        <translation>لحظة اللعب</translation>
    </message>
    <message>
        <source>the player&apos;s name</source>
        <translation>اسم اللاعب</translation>
    </message>
    <message>
        <source>the places of the player&apos;s hand</source>
        <translation>خانات يد اللاعب</translation>
    </message>
    <message>
        <source>the places of the computer&apos;s hand</source>
        <translation>خانات يد الحاسوب</translation>
    </message>
    <message>
        <source>the dominoes on the left of the line of play</source>
        <translation>القطع على يسار السلسلة</translation>
    </message>
    <message>
        <source>the dominoes on the right of the line of play</source>
        <translation>القطع على يمين السلسلة</translation>
    </message>
    <message>
        <source>the domino the player laid last</source>
        <translation>آخر قطعة وضعها اللاعب</translation>
    </message>
    <message>
        <source>the domino the computer laid last</source>
        <translation>آخر قطعة وضعها الحاسوب</translation>
    </message>
    <message>
        <source>where the left end lies across the play field</source>
        <translation>الموضع الأفقي للطرف الأيسر في ساحة اللعب</translation>
    </message>
    <message>
        <source>where the left end lies down the play field</source>
        <translation>الموضع العمودي للطرف الأيسر في ساحة اللعب</translation>
    </message>
    <message>
        <source>where the right end lies across the play field</source>
        <translation>الموضع الأفقي للطرف الأيمن في ساحة اللعب</translation>
    </message>
    <message>
        <source>where the right end lies down the play field</source>
        <translation>الموضع العمودي للطرف الأيمن في ساحة اللعب</translation>
    </message>
    <message>
        <source>the player&apos;s draw for who starts</source>
        <translation>سحبة اللاعب لتحديد من يبدأ</translation>
    </message>
    <message>
        <source>the computer&apos;s draw for who starts</source>
        <translation>سحبة الحاسوب لتحديد من يبدأ</translation>
    </message>
    <message>
        <source>whether the winner starts the next game</source>
        <translation>هل يبدأ الفائز الجولة التالية</translation>
    </message>
    <message>
        <source>the player&apos;s score</source>
        <translation>نقاط اللاعب</translation>
    </message>
    <message>
        <source>the computer&apos;s score</source>
        <translation>نقاط الحاسوب</translation>
    </message>
    <message>
        <source>the computer&apos;s place in its hand</source>
        <translation>موضع الحاسوب في يده</translation>
    </message>
    <message>
        <source>whether the player passed</source>
        <translation>هل مرّر اللاعب دوره</translation>
    </message>
    <message>
        <source>whether the computer passed</source>
        <translation>هل مرّر الحاسوب دوره</translation>
    </message>
    <message>
        <source>where a domino was last drawn</source>
        <translation>موضع آخر قطعة سُحبت</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal</source>
        <translation>هل أخذ اللاعب قطعه السبع من التوزيع</translation>
    </message>
    <message>
        <source>whether the computer holds all seven of the deal</source>
        <translation>هل أخذ الحاسوب قطعه السبع من التوزيع</translation>
    </message>
    <message>
        <source>whether today&apos;s games are recorded</source>
        <translation>هل تُسجَّل جولات اليوم</translation>
    </message>
    <message>
        <source>whether the computer plays as an expert</source>
        <translation>هل يلعب الحاسوب كخبير</translation>
    </message>
    <message>
        <source>the player&apos;s hand</source>
        <translation>يد اللاعب</translation>
    </message>
    <message>
        <source>the computer&apos;s hand</source>
        <translation>يد الحاسوب</translation>
    </message>
    <message>
        <source>the boneyard</source>
        <translation>الكومة</translation>
    </message>
    <message>
        <source>the left of the line of play</source>
        <translation>يسار السلسلة</translation>
    </message>
    <message>
        <source>the right of the line of play</source>
        <translation>يمين السلسلة</translation>
    </message>
    <message>
        <source>the counts</source>
        <translation>أعداد القطع</translation>
    </message>
    <message>
        <source>the ends of the line of play, the draws for who starts and the scores</source>
        <translation>طرفا السلسلة والسحب لتحديد من يبدأ والنقاط</translation>
    </message>
    <message>
        <source>the turn&apos;s flags</source>
        <translation>حالة الدور</translation>
    </message>
    <message>
        <source>the options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1، الصف %2</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1، العمود %2</translation>
    </message>
    <message>
        <source>line %1, item %2 (%3)</source>
        <translation>السطر %1، العنصر %2 (%3)</translation>
    </message>
    <message>
        <source>line %1 (%2) holds fewer than the %3 items it should</source>
        <translation>في السطر %1 (%2) عناصر أقل من المطلوب وهو %3</translation>
    </message>
    <message>
        <source>%1 should be a whole number but holds %2</source>
        <translation>يجب أن يكون %1 عددًا صحيحًا لكنه يحوي %2</translation>
    </message>
    <message>
        <source>%1 should be a number but holds %2</source>
        <translation>يجب أن يكون %1 عددًا لكنه يحوي %2</translation>
    </message>
    <message>
        <source>%1 should be True or False but holds %2</source>
        <translation>يجب أن يكون %1 إما True أو False لكنه يحوي %2</translation>
    </message>
    <message>
        <source>%1 holds characters no text of the game has</source>
        <translation>يحوي %1 أحرفًا لا ترد في أي نص من نصوص اللعبة</translation>
    </message>
    <message>
        <source>%1 holds %2, outside %3 to %4</source>
        <translation>يحوي %1 القيمة %2، وهي خارج المدى من %3 إلى %4</translation>
    </message>
    <message>
        <source>%1: %2 and %3 are neither a domino nor an emptied place</source>
        <translation>%1: القيمتان %2 و%3 ليستا قطعة ولا خانة مُفرغة</translation>
    </message>
    <message>
        <source>%1 holds %2 where its own number belongs</source>
        <translation>يحوي %1 القيمة %2 في الموضع الذي يجب أن يكون فيه رقمه</translation>
    </message>
    <message>
        <source>%1 does not match the open end of the row before it</source>
        <translation>لا يطابق %1 الطرفَ المفتوح للصف الذي قبله</translation>
    </message>
    <message>
        <source>the game was saved in a turn of play, but no set domino has been laid</source>
        <translation>حُفظت الجولة أثناء اللعب، لكن لم تُوضع قطعة البداية</translation>
    </message>
    <message>
        <source>one side of the line of play holds dominoes and the other none</source>
        <translation>في أحد جانبي السلسلة قطع والآخر خالٍ</translation>
    </message>
    <message>
        <source>the two sides of the line of play do not start with the same set domino</source>
        <translation>لا يبدأ جانبا السلسلة بقطعة البداية نفسها</translation>
    </message>
    <message>
        <source>%1 holds %2, which is already elsewhere in the game</source>
        <translation>يحوي %1 القطعة %2، وهي موجودة في مكان آخر من الجولة</translation>
    </message>
    <message>
        <source>the domino %1 is nowhere in the game</source>
        <translation>القطعة %1 غير موجودة في أي مكان من الجولة</translation>
    </message>
    <message>
        <source>%1 is empty in the middle of the deal</source>
        <translation>%1 فارغ في منتصف التوزيع</translation>
    </message>
    <message>
        <source>%1 is %2, but the hand&apos;s pips add up to %3</source>
        <translation>%1 يساوي %2، لكن مجموع نقاط اليد %3</translation>
    </message>
    <message>
        <source>both sides drew dominoes of the same value for who starts, so neither side can start the deal</source>
        <translation>سحب الطرفان قطعتين متساويتين في القيمة لتحديد من يبدأ، فلا يمكن لأيٍّ منهما بدء التوزيع</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places during the deal, where it always has 7</source>
        <translation>عدد خانات يد الحاسوب %1 أثناء التوزيع، بينما هو دائمًا ٧</translation>
    </message>
    <message>
        <source>the player holds more than 7 dominoes during the deal</source>
        <translation>مع اللاعب أكثر من ٧ قطع أثناء التوزيع</translation>
    </message>
    <message>
        <source>whether the player holds all seven of the deal does not agree with the %1 dominoes in the player&apos;s hand</source>
        <translation>ما يُذكر عن أخذ اللاعب قطعه السبع لا يتفق مع عدد القطع في يده وهو %1</translation>
    </message>
    <message>
        <source>the player has drawn before the computer, which starts</source>
        <translation>سحب اللاعب قبل الحاسوب، مع أن الحاسوب هو من يبدأ</translation>
    </message>
    <message>
        <source>the computer has drawn before the player, who starts</source>
        <translation>سحب الحاسوب قبل اللاعب، مع أن اللاعب هو من يبدأ</translation>
    </message>
    <message>
        <source>the set domino is awaited before both sides hold seven</source>
        <translation>قطعة البداية منتظرة قبل أن يأخذ كل طرف قطعه السبع</translation>
    </message>
    <message>
        <source>the set domino is awaited from the player, but the computer starts</source>
        <translation>قطعة البداية منتظرة من اللاعب، لكن الحاسوب هو من يبدأ</translation>
    </message>
    <message>
        <source>the player&apos;s hand is empty, so the game is over</source>
        <translation>يد اللاعب فارغة، فالجولة منتهية</translation>
    </message>
    <message>
        <source>the computer&apos;s hand is empty, so the game is over</source>
        <translation>يد الحاسوب فارغة، فالجولة منتهية</translation>
    </message>
    <message>
        <source>the boneyard holds %1 dominoes during play, but the deal leaves at most %2 there</source>
        <translation>عدد قطع الكومة %1 أثناء اللعب، لكن التوزيع لا يترك فيها أكثر من %2</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 domino and the computer passes only when it is empty</source>
        <translation>تذكر الجولة أن الحاسوب مرّر دوره، لكن في الكومة %1 قطعة، والحاسوب لا يمرّر إلا حين تفرغ الكومة</translation>
    </message>
    <message>
        <source>the game says the computer passed, but the boneyard holds %1 dominoes and the computer passes only when it is empty</source>
        <translation>تذكر الجولة أن الحاسوب مرّر دوره، لكن في الكومة قطعًا عددها %1، والحاسوب لا يمرّر إلا حين تفرغ الكومة</translation>
    </message>
    <message>
        <source>a side holds its seven dominoes before the draw for who plays first</source>
        <translation>مع أحد الطرفين قطعه السبع قبل السحب لتحديد من يبدأ</translation>
    </message>
    <message>
        <source>the player&apos;s hand has %1 places before the draw for who plays first, where it has 0 or 1</source>
        <translation>عدد خانات يد اللاعب %1 قبل السحب لتحديد من يبدأ، بينما هو ٠ أو ١</translation>
    </message>
    <message>
        <source>the computer&apos;s hand has %1 places before the draw for who plays first, where it always has 7</source>
        <translation>عدد خانات يد الحاسوب %1 قبل السحب لتحديد من يبدأ، بينما هو دائمًا ٧</translation>
    </message>
    <message>
        <source>the game was saved at a moment in the middle of a sequence, where no game is ever saved</source>
        <translation>حُفظت الجولة في لحظة وسط سلسلة من الحركات، ولا تُحفظ أي جولة في مثل هذه اللحظة</translation>
    </message>
    <message>
        <source>the game says both sides have passed, so the game is blocked and over</source>
        <translation>تذكر الجولة أن الطرفين مرّرا دوريهما، فالجولة مغلقة ومنتهية</translation>
    </message>
    <message>
        <source>the line of play holds dominoes before the set domino has been laid</source>
        <translation>في السلسلة قطع قبل أن توضع قطعة البداية</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>it holds %1 line, fewer than any saved game</source>
        <translation>فيه %1 سطر فقط، وهذا أقل مما في أي جولة محفوظة</translation>
    </message>
    <message>
        <source>it holds %1 lines, fewer than any saved game</source>
        <translation>فيه أسطر عددها %1 فقط، وهذا أقل مما في أي جولة محفوظة</translation>
    </message>
    <message>
        <source>%1 holds %2, which is no moment of play</source>
        <translation>يحوي %1 القيمة %2، وهي ليست لحظة لعب</translation>
    </message>
    <message>
        <source>%1 is no domino</source>
        <translation>%1 ليس قطعة دومينو</translation>
    </message>
    <message>
        <source>it holds %1 lines, but the counts in line 1 call for %2</source>
        <translation>فيه أسطر عددها %1، لكن الأعداد في السطر ١ تتطلب %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1, Click on any Domino in the BoneYard to see who Plays First..</source>
        <translation>%1، انقر على أي قطعة في الكومة لنعرف من يبدأ اللعب.</translation>
    </message>
    <message>
        <source>%1&apos;s Score is %2</source>
        <translation>سحب %1 قطعة نقاطها %2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score is %1</source>
        <translation>سحب الحاسوب قطعة نقاطها %1</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking....</source>
        <translation>%1، الحاسوب يفكر...</translation>
    </message>
    <message>
        <source>The Computer has the Highest Domino, and will Start the Game..</source>
        <translation>قطعة الحاسوب هي الأعلى، وسيبدأ الجولة.</translation>
    </message>
    <message>
        <source>%1 has the Highest Domino, and will Start the Game..</source>
        <translation>قطعة %1 هي الأعلى، وسيبدأ الجولة.</translation>
    </message>
    <message>
        <source>%1, You Tied with the Computer, Reselect another Domino</source>
        <translation>%1، تعادلت مع الحاسوب، اختر قطعة أخرى</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos in the BoneYard..</source>
        <translation>%1، انقر على ٧ قطع في الكومة.</translation>
    </message>
    <message>
        <source>%1, Click on 7 Dominos from the BoneYard..</source>
        <translation>%1، اسحب ٧ قطع من الكومة بالنقر عليها.</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Domino in the BoneYard..</source>
        <translation>%1، انقر على %2 قطعة أخرى في الكومة.</translation>
    </message>
    <message>
        <source>%1, Click on %2 more Dominos in the BoneYard..</source>
        <translation>%1، انقر على %2 قطع أخرى في الكومة.</translation>
    </message>
    <message>
        <source>The Computer&apos;s Turn to Play....</source>
        <translation>دور الحاسوب في اللعب...</translation>
    </message>
    <message>
        <source>The Computer will Select 7 Dominos from the BoneYard</source>
        <translation>سيأخذ الحاسوب ٧ قطع من الكومة</translation>
    </message>
    <message>
        <source>%1, The Computer will Draw 7 Dominos from the BoneYard..</source>
        <translation>%1، سيسحب الحاسوب ٧ قطع من الكومة.</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Domino from the BoneYard</source>
        <translation>سيسحب الحاسوب %1 قطعة أخرى من الكومة</translation>
    </message>
    <message>
        <source>The Computer will Draw %1 more Dominos from the BoneYard</source>
        <translation>سيسحب الحاسوب %1 قطع أخرى من الكومة</translation>
    </message>
    <message>
        <source>%1, Click on any Domino you wish to be played as the Set Domino..</source>
        <translation>%1، انقر على القطعة التي تريد أن تبدأ بها اللعب.</translation>
    </message>
    <message>
        <source>The Computer will now select a Domino to be used as the Set Domino..</source>
        <translation>سيختار الحاسوب الآن قطعة البداية.</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Domios</source>
        <translation>%1، انقر بزر الفأرة الأيسر على إحدى قطعك</translation>
    </message>
    <message>
        <source>%1, Click the Left Mouse on one of your Dominos..</source>
        <translation>%1، انقر بزر الفأرة الأيسر على إحدى قطعك.</translation>
    </message>
    <message>
        <source>%1,  Click the Left Mouse on one of your Dominos...</source>
        <translation>%1، انقر بزر الفأرة الأيسر على إحدى قطعك...</translation>
    </message>
    <message>
        <source>%1, The Computer is Thinking..</source>
        <translation>%1، الحاسوب يفكر...</translation>
    </message>
    <message>
        <source>%1, It&apos;s Your Turn, The Computer Can&apos;t Play..</source>
        <translation>%1، الدور لك، فالحاسوب لا يستطيع اللعب.</translation>
    </message>
    <message>
        <source>%1, Click on the corresponding Domino in the Play Field..</source>
        <translation>%1، انقر على القطعة المطابقة في ساحة اللعب.</translation>
    </message>
    <message>
        <source>%1, Wrong Selection, try again......</source>
        <translation>%1، هذه القطعة لا تناسب، حاول مرة أخرى...</translation>
    </message>
    <message>
        <source>%1, Wrong Selection....</source>
        <translation>%1، هذه القطعة لا تناسب...</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>%1&apos;s Score=%2</source>
        <translation>نقاط %1=%2</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=%1</source>
        <translation>نقاط الحاسوب=%1</translation>
    </message>
    <message>
        <source>Computer&apos;sScore=%1</source>
        <translation>نقاط الحاسوب=%1</translation>
    </message>
    <message>
        <source>Games Won=%1</source>
        <translation>جولات رابحة=%1</translation>
    </message>
    <message>
        <source>Games Lost=%1</source>
        <translation>جولات خاسرة=%1</translation>
    </message>
    <message>
        <source>Player&apos;s Score=</source>
        <translation>نقاط اللاعب=</translation>
    </message>
    <message>
        <source>Computer&apos;s Score=</source>
        <translation>نقاط الحاسوب=</translation>
    </message>
    <message>
        <source>Games Won=</source>
        <translation>جولات رابحة=</translation>
    </message>
    <message>
        <source>Games Lost=</source>
        <translation>جولات خاسرة=</translation>
    </message>
    <message>
        <source>%1&apos;s Dominos</source>
        <translation>قطع %1</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>إنه أنبوب وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>إنه مقبس وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>إنه جهاز وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder, not a file</source>
        <translation>ملف القفل %1 الخاص به مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>its lock file %1 is a pipe, not a file</source>
        <translation>ملف القفل %1 الخاص به أنبوب وليس ملفًا</translation>
    </message>
    <message>
        <source>its lock file %1 is a socket, not a file</source>
        <translation>ملف القفل %1 الخاص به مقبس وليس ملفًا</translation>
    </message>
    <message>
        <source>its lock file %1 is a device, not a file</source>
        <translation>ملف القفل %1 الخاص به جهاز وليس ملفًا</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>ملف القفل %1 الخاص به ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the folder %1 is owned by user %2</source>
        <translation>المجلد %1 يملكه المستخدم %2</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users</source>
        <translation>يستطيع مستخدمون آخرون الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the folder %1 is writable by other users through its access control list</source>
        <translation>يستطيع مستخدمون آخرون الكتابة في المجلد %1 عبر قائمة التحكم بالوصول الخاصة به</translation>
    </message>
    <message>
        <source>the folder %1 is writable by the group %2</source>
        <translation>تستطيع المجموعة %2 الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the link %1 is owned by user %2, and links of other users are not followed</source>
        <translation>الرابط %1 يملكه المستخدم %2، ولا تُتبع روابط المستخدمين الآخرين</translation>
    </message>
    <message>
        <source>the current folder cannot be found (%1)</source>
        <translation>يتعذّر العثور على المجلد الحالي (%1)</translation>
    </message>
    <message>
        <source>the folder / cannot be examined (%1)</source>
        <translation>يتعذّر فحص المجلد / (%1)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be examined (%2)</source>
        <translation>يتعذّر فحص المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>يتعذّر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be kept private (%2)</source>
        <translation>يتعذّر إبقاء المجلد %1 خاصًّا (%2)</translation>
    </message>
    <message>
        <source>the links on the way to the folder %1 go round in a circle</source>
        <translation>الروابط المؤدية إلى المجلد %1 تدور في حلقة</translation>
    </message>
    <message>
        <source>the link %1 cannot be read (%2)</source>
        <translation>تتعذّر قراءة الرابط %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>يتعذّر فتحه (%1)</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>حجمه كبير جدًّا</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>تتعذّر قراءته (%1)</translation>
    </message>
    <message>
        <source>it was replaced while it was being opened</source>
        <translation>استُبدل أثناء فتحه</translation>
    </message>
    <message>
        <source>its link cannot be read (%1)</source>
        <translation>تتعذّر قراءة رابطه (%1)</translation>
    </message>
    <message>
        <source>its links go round in a circle</source>
        <translation>روابطه تدور في حلقة</translation>
    </message>
    <message>
        <source>the file may not be written (%1)</source>
        <translation>لا يُسمح بالكتابة في الملف (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>يتعذّر فحص الملف (%1)</translation>
    </message>
    <message>
        <source>the file was replaced while it was being saved</source>
        <translation>استُبدل الملف أثناء حفظه</translation>
    </message>
    <message>
        <source>no file can be made in its folder (%1)</source>
        <translation>لا يمكن إنشاء أي ملف في مجلده (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>فشلت الكتابة (%1)</translation>
    </message>
    <message>
        <source>the file&apos;s permissions could not be kept (%1)</source>
        <translation>تعذّر الإبقاء على أذونات الملف (%1)</translation>
    </message>
    <message>
        <source>the file could not be flushed to the disk (%1)</source>
        <translation>تعذّرت كتابة الملف على القرص فعليًّا (%1)</translation>
    </message>
    <message>
        <source>the new file could not be named (%1)</source>
        <translation>تعذّرت تسمية الملف الجديد (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (%1)</source>
        <translation>تعذّر أن يحلّ الملف الجديد محلّ القديم (%1)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be examined (%2)</source>
        <translation>يتعذّر فحص ملف القفل %1 الخاص به (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made (%2)</source>
        <translation>يتعذّر إنشاء ملف القفل %1 الخاص به (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 is owned by user %2</source>
        <translation>ملف القفل %1 الخاص به يملكه المستخدم %2</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be opened (%2)</source>
        <translation>يتعذّر فتح ملف القفل %1 الخاص به (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 was replaced while it was being opened</source>
        <translation>استُبدل ملف القفل %1 الخاص به أثناء فتحه</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be kept private (%2)</source>
        <translation>يتعذّر إبقاء ملف القفل %1 الخاص به خاصًّا (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 keeps changing</source>
        <translation>ملف القفل %1 الخاص به يتغيّر باستمرار</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be locked (%2)</source>
        <translation>يتعذّر قفل ملف القفل %1 الخاص به (%2)</translation>
    </message>
    <message>
        <source>another copy of the game</source>
        <translation>نسخة أخرى من اللعبة</translation>
    </message>
    <message>
        <source>another copy of the game (process %1)</source>
        <translation>نسخة أخرى من اللعبة (العملية %1)</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 ثانية</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ثانية</translation>
    </message>
    <message>
        <source>%1 holds it locked and has given no sign of work for %2</source>
        <translation>تُبقيه %1 مقفلًا ولم يظهر منها أي نشاط منذ %2</translation>
    </message>
    <message>
        <source>%1 has held it locked for %2</source>
        <translation>تُبقيه %1 مقفلًا منذ %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>تتعذّر الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>every name to set it aside under is taken</source>
        <translation>كل الأسماء التي يمكن نقله إليها مأخوذة</translation>
    </message>
    <message>
        <source>every name to set it aside under was taken</source>
        <translation>كانت كل الأسماء التي يمكن نقله إليها مأخوذة</translation>
    </message>
    <message>
        <source>it could not be set aside as %1 (%2)</source>
        <translation>تعذّر نقله جانبًا باسم %1 (%2)</translation>
    </message>
    <message>
        <source>no new history could be written: %1</source>
        <translation>تعذّرت كتابة سجل جديد: %1</translation>
    </message>
    <message>
        <source>it could not be set aside (%1)</source>
        <translation>تعذّر نقله جانبًا (%1)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>W I N N E R</source>
        <translation>أنت الفائز</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>لقد خسرت</translation>
    </message>
    <message>
        <source>%1 ...WINS...</source>
        <translation>فاز %1!</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>لقد فزت</translation>
    </message>
    <message>
        <source>With A Score of %1</source>
        <translation>بنتيجة %1</translation>
    </message>
    <message>
        <source>With a Score of %1</source>
        <translation>بنتيجة %1</translation>
    </message>
    <message>
        <source>Sorry, %1</source>
        <translation>عذرًا يا %1</translation>
    </message>
    <message>
        <source>The Computer Wins</source>
        <translation>فاز الحاسوب</translation>
    </message>
    <message>
        <source>%1, You and the Computer Tied with a Score of %2</source>
        <translation>%1، تعادلت مع الحاسوب بنتيجة %2</translation>
    </message>
    <message>
        <source>Sorry, Ties Don&apos;t Count</source>
        <translation>عذرًا، التعادل لا يُحتسب</translation>
    </message>
    <message>
        <source>You won: you laid your last domino. Totals: you %1, the computer %2.</source>
        <translation>فزت: وضعت آخر قطعة لديك. المجموع: أنت %1، الحاسوب %2.</translation>
    </message>
    <message>
        <source>You lost: the computer laid its last domino. Totals: you %1, the computer %2.</source>
        <translation>خسرت: وضع الحاسوب آخر قطعة لديه. المجموع: أنت %1، الحاسوب %2.</translation>
    </message>
    <message>
        <source>You won: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>فزت: أُغلق اللعب على الطرفين، والمجموع الأقل يفوز. المجموع: أنت %1، الحاسوب %2.</translation>
    </message>
    <message>
        <source>You lost: both blocked, the lower total wins. Totals: you %1, the computer %2.</source>
        <translation>خسرت: أُغلق اللعب على الطرفين، والمجموع الأقل يفوز. المجموع: أنت %1، الحاسوب %2.</translation>
    </message>
    <message>
        <source>A tie: both blocked with equal totals; ties don&apos;t count. Totals: you %1, the computer %2.</source>
        <translation>تعادل: أُغلق اللعب والمجموعان متساويان؛ والتعادل لا يُحتسب. المجموع: أنت %1، الحاسوب %2.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 domino</source>
        <translation>%1 قطعة</translation>
    </message>
    <message>
        <source>%1 dominoes</source>
        <translation>%1 من القطع</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: you start</source>
        <translation>سحبتَ %1، والحاسوب %2: أنت تبدأ</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: the computer starts</source>
        <translation>سحبتَ %1، والحاسوب %2: الحاسوب يبدأ</translation>
    </message>
    <message>
        <source>You drew %1, the computer %2: a tie, draw again</source>
        <translation>سحبتَ %1، والحاسوب %2: تعادل، اسحب مرة أخرى</translation>
    </message>
    <message>
        <source>You laid the set domino %1</source>
        <translation>وضعتَ قطعة البداية %1</translation>
    </message>
    <message>
        <source>You laid %1 on the left end, now %2</source>
        <translation>وضعتَ %1 على الطرف الأيسر، وصار %2</translation>
    </message>
    <message>
        <source>You laid %1 on the right end, now %2</source>
        <translation>وضعتَ %1 على الطرف الأيمن، وصار %2</translation>
    </message>
    <message>
        <source>You drew %1</source>
        <translation>سحبتَ %1</translation>
    </message>
    <message>
        <source>You drew %1, at the end of your hand</source>
        <translation>سحبتَ %1، في آخر يدك</translation>
    </message>
    <message>
        <source>You drew %1, place %2 of %3</source>
        <translation>سحبتَ %1، في الموضع %2 من %3</translation>
    </message>
    <message>
        <source>Computer drew %1, cannot play</source>
        <translation>سحب الحاسوب %1، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer drew %1</source>
        <translation>سحب الحاسوب %1</translation>
    </message>
    <message>
        <source>Computer cannot play</source>
        <translation>الحاسوب لا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2cannot play</source>
        <translation>سحب الحاسوب %1، ووضع قطعة البداية %2، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer drew %1, laid the set domino %2</source>
        <translation>سحب الحاسوب %1، ووضع قطعة البداية %2</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1cannot play</source>
        <translation>وضع الحاسوب قطعة البداية %1، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer laid the set domino %1</source>
        <translation>وضع الحاسوب قطعة البداية %1</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 leftcannot play</source>
        <translation>سحب الحاسوب %1، ووضع %2 يسارًا، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 left</source>
        <translation>سحب الحاسوب %1، ووضع %2 يسارًا</translation>
    </message>
    <message>
        <source>Computer laid %1 leftcannot play</source>
        <translation>وضع الحاسوب %1 يسارًا، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer laid %1 left</source>
        <translation>وضع الحاسوب %1 يسارًا</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 rightcannot play</source>
        <translation>سحب الحاسوب %1، ووضع %2 يمينًا، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer drew %1, laid %2 right</source>
        <translation>سحب الحاسوب %1، ووضع %2 يمينًا</translation>
    </message>
    <message>
        <source>Computer laid %1 rightcannot play</source>
        <translation>وضع الحاسوب %1 يمينًا، ولا يستطيع اللعب</translation>
    </message>
    <message>
        <source>Computer laid %1 right</source>
        <translation>وضع الحاسوب %1 يمينًا</translation>
    </message>
    <message>
        <source>Computer holds %1, boneyard %2</source>
        <translation>مع الحاسوب %1، وفي الكومة %2</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>دورك</translation>
    </message>
    <message>
        <source>The computer drew %1, it holds %2</source>
        <translation>سحب الحاسوب %1، ومعه الآن %2</translation>
    </message>
    <message>
        <source>You selected %1</source>
        <translation>اخترتَ %1</translation>
    </message>
    <message>
        <source>No domino laid</source>
        <translation>لم توضع أي قطعة</translation>
    </message>
    <message>
        <source>Ends %1 and %2</source>
        <translation>الطرفان %1 و%2</translation>
    </message>
    <message>
        <source>Your hand is empty</source>
        <translation>يدك فارغة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 fits both</source>
        <translation>%1 تناسب الطرفين</translation>
    </message>
    <message>
        <source>%1 fits left</source>
        <translation>%1 تناسب اليسار</translation>
    </message>
    <message>
        <source>%1 fits right</source>
        <translation>%1 تناسب اليمين</translation>
    </message>
    <message>
        <source>Boneyard %1</source>
        <translation>الكومة %1</translation>
    </message>
    <message>
        <source>Computer holds %1</source>
        <translation>مع الحاسوب %1</translation>
    </message>
    <message>
        <source>Computer holds %1; last laid %2</source>
        <translation>مع الحاسوب %1؛ وآخر ما وضعه %2</translation>
    </message>
    <message>
        <source>%1 fits both ends: [ lays it left, ] right</source>
        <translation>%1 تناسب الطرفين: المفتاح [ يضعها يسارًا، والمفتاح ] يمينًا</translation>
    </message>
    <message>
        <source>%1 does not fit either end</source>
        <translation>%1 لا تناسب أيًّا من الطرفين</translation>
    </message>
    <message>
        <source>%1, fits both ends</source>
        <translation>%1، تناسب الطرفين</translation>
    </message>
    <message>
        <source>%1, fits the left end</source>
        <translation>%1، تناسب الطرف الأيسر</translation>
    </message>
    <message>
        <source>%1, fits the right end</source>
        <translation>%1، تناسب الطرف الأيمن</translation>
    </message>
    <message>
        <source>%1, does not fit</source>
        <translation>%1، لا تناسب</translation>
    </message>
    <message>
        <source>Wait, the computer is playing</source>
        <translation>انتظر، الحاسوب يلعب</translation>
    </message>
    <message>
        <source>You cannot draw: %1 fits</source>
        <translation>لا يمكنك السحب: %1 تناسب</translation>
    </message>
    <message>
        <source>Can&apos;t Play is for your turn in a game</source>
        <translation>زر «لا أستطيع اللعب» لا يعمل إلا في دورك</translation>
    </message>
    <message>
        <source>You cannot pass: %1 fits</source>
        <translation>لا يمكنك تمرير دورك: %1 تناسب</translation>
    </message>
    <message>
        <source>You cannot pass while the boneyard holds %1: draw one</source>
        <translation>لا يمكنك تمرير دورك وفي الكومة %1: اسحب قطعة</translation>
    </message>
    <message>
        <source>Select a domino of your hand first</source>
        <translation>اختر أولًا قطعة من يدك</translation>
    </message>
    <message>
        <source>%1 does not fit the left end, %2</source>
        <translation>%1 لا تناسب الطرف الأيسر، %2</translation>
    </message>
    <message>
        <source>%1 does not fit the right end, %2</source>
        <translation>%1 لا تناسب الطرف الأيمن، %2</translation>
    </message>
    <message>
        <source>left end %1, on %2</source>
        <translation>الطرف الأيسر %1، على %2</translation>
    </message>
    <message>
        <source>right end %1, on %2</source>
        <translation>الطرف الأيمن %1، على %2</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>الخانة %1</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1، بقي %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, no domino laid</source>
        <translation>%1، لم توضع أي قطعة</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>Play Field</source>
        <translation>ساحة اللعب</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>جولة جديدة</translation>
    </message>
    <message>
        <source>Quitting: today&apos;s games recorded</source>
        <translation>خروج: سُجّلت جولات اليوم</translation>
    </message>
    <message>
        <source>Quitting</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Saved game opened: you hold %1, the computer %2, the boneyard %3</source>
        <translation>فُتحت الجولة المحفوظة: معك %1، ومع الحاسوب %2، وفي الكومة %3</translation>
    </message>
    <message>
        <source>Not your turn to lay</source>
        <translation>ليس دورك في وضع قطعة</translation>
    </message>
    <message>
        <source>Nothing fits: draw from the boneyard</source>
        <translation>لا شيء يناسب: اسحب من الكومة</translation>
    </message>
    <message>
        <source>Nothing fits: Can&apos;t Play</source>
        <translation>لا شيء يناسب: لا أستطيع اللعب</translation>
    </message>
    <message>
        <source>No scores yet.</source>
        <translation>لا نقاط بعد.</translation>
    </message>
    <message>
        <source>The message line is empty.</source>
        <translation>سطر الرسائل فارغ.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>رابط: %1</translation>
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
        <translation>مؤلف Zarvane</translation>
    </message>
    <message>
        <source>Draw dominoes against the computer</source>
        <translation>دومينو السحب ضد الحاسوب</translation>
    </message>
    <message>
        <source>with the double-six set of 28 dominoes.</source>
        <translation>بطقم الدومينو ستة-ستة ذي الـ٢٨ قطعة.</translation>
    </message>
    <message>
        <source>Match an open end, draw when nothing fits,</source>
        <translation>طابِق طرفًا مفتوحًا، واسحب حين لا يناسب شيء،</translation>
    </message>
    <message>
        <source>and be first to lay down your last domino.</source>
        <translation>وكن أول من يضع آخر قطعة لديه.</translation>
    </message>
    <message>
        <source>Written for everyone who likes a quiet game.</source>
        <translation>كُتبت لكل من يحب لعبة هادئة.</translation>
    </message>
    <message>
        <source>May 11, 1996</source>
        <translation>١١ مايو ١٩٩٦</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Player&apos;s Selection</source>
        <translation>اختيار اللاعب</translation>
    </message>
    <message>
        <source>Computer&apos;s Selection</source>
        <translation>اختيار الحاسوب</translation>
    </message>
    <message>
        <source>Player&apos;s Dominos</source>
        <translation>قطع اللاعب</translation>
    </message>
    <message>
        <source>Computer&apos;s Dominos</source>
        <translation>قطع الحاسوب</translation>
    </message>
    <message>
        <source>BoneYard Dominos</source>
        <translation>الكومة</translation>
    </message>
    <message>
        <source>Can&apos;t Play</source>
        <translation>لا أستطيع اللعب</translation>
    </message>
    <message>
        <source>&amp;Game Conditions</source>
        <translation>ال&amp;جولة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Open a Previous Game</source>
        <translation>&amp;فتح جولة محفوظة</translation>
    </message>
    <message>
        <source>&amp;Save the Present Game</source>
        <translation>&amp;حفظ الجولة الحالية</translation>
    </message>
    <message>
        <source>&amp;Restart The Game</source>
        <translation>إعادة &amp;بدء الجولة</translation>
    </message>
    <message>
        <source>Game &amp;History</source>
        <translation>&amp;سجل الجولات</translation>
    </message>
    <message>
        <source>&amp;Playing Conditions</source>
        <translation>&amp;شروط اللعب</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>ال&amp;محتويات</translation>
    </message>
    <message>
        <source>&amp;About Dominos</source>
        <translation>&amp;عن Zarvane</translation>
    </message>
    <message>
        <source>Game Conditions</source>
        <translation>شروط اللعب</translation>
    </message>
    <message>
        <source>Starting the Next Game</source>
        <translation>بدء الجولة التالية</translation>
    </message>
    <message>
        <source>Level of Play</source>
        <translation>مستوى اللعب</translation>
    </message>
    <message>
        <source>What is Your Name?</source>
        <translation>ما اسمك؟</translation>
    </message>
    <message>
        <source>Zarvane Help</source>
        <translation>مساعدة Zarvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; was not found next to the program.&lt;/p&gt;</source>
        <translation>&lt;p&gt;لم يُعثر على ملف المساعدة &lt;b&gt;%1&lt;/b&gt; بجانب البرنامج.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Zarvane met a fault it cannot play on from: %1.<byte value="xd"/>The game is dealt afresh.</source>
        <translation>واجه Zarvane خطأً لا يستطيع متابعة اللعب بعده: %1.<byte value="xd"/>ستُوزَّع القطع من جديد.</translation>
    </message>
    <message>
        <source>an unknown fault</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
</TS>
