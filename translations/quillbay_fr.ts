<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>A bingo slot for one player, on a pirate’s map, with a chest of gold for every number marked off and a ship to carry you from sheet to sheet.</source>
        <translation>Un bingo à rouleaux pour un joueur, sur une carte de pirate, avec un coffre d’or pour chaque numéro coché et un navire pour vous mener de feuille en feuille.</translation>
    </message>
    <message>
        <source>From the makers of Tarnwick and Velmora.</source>
        <translation>Par les créateurs de Tarnwick et de Velmora.</translation>
    </message>
    <message>
        <source>Read about our other games, join the Tarnwick Group, or visit the Dunmore eBay Store: every one of them is a click away in the Help menu.</source>
        <translation>Découvrez nos autres jeux, rejoignez le groupe Tarnwick ou visitez la boutique eBay Dunmore&#xa0;: tout cela est à un clic, dans le menu Aide.</translation>
    </message>
    <message>
        <source>Quillbay 1.0 for the Linux desktop.</source>
        <translation>Quillbay 1.0 pour le bureau Linux.</translation>
    </message>
    <message>
        <source>© the makers of Quillbay. Free software under the GNU GPL, version 3 or later.</source>
        <translation>© les créateurs de Quillbay. Logiciel libre, sous licence GNU GPL version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Fair winds and full cards!</source>
        <translation>Bon vent et cartons pleins&#xa0;!</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>A button of the About window: more about the game, in the web browser.</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button of the About window: closes it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Fermer «&#xa0;À propos du jeu&#xa0;»</translation>
    </message>
</context>
<context>
    <name>BoardNames</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>not open yet</source>
        <translation>pas encore ouverte</translation>
    </message>
    <message>
        <source>daubed</source>
        <translation>cochée</translation>
    </message>
    <message>
        <source>Continue ship</source>
        <translation>navire Continuer</translation>
    </message>
    <message>
        <source>Game Over ship</source>
        <translation>navire Fin de partie</translation>
    </message>
    <message>
        <source>skull</source>
        <translation>tête de mort</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATUIT</translation>
    </message>
    <message>
        <source>MONEY</source>
        <translation>ARGENT</translation>
    </message>
    <message>
        <source>blue wild</source>
        <translation>joker bleu</translation>
    </message>
    <message>
        <source>white wild</source>
        <translation>joker blanc</translation>
    </message>
    <message>
        <source>white wild, taken up</source>
        <translation>joker blanc, saisi</translation>
    </message>
    <message>
        <source>used blue wild</source>
        <translation>joker bleu utilisé</translation>
    </message>
    <message>
        <source>used white wild</source>
        <translation>joker blanc utilisé</translation>
    </message>
    <message>
        <source>box %1 under the card</source>
        <translation>case %1 sous le carton</translation>
    </message>
    <message>
        <source>card, row %1, column %2</source>
        <translation>carton, rangée %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>BoardNarration</name>
    <message>
        <source>the Continue ship waits in the centre cell, click it first</source>
        <translation>le navire Continuer attend dans la case du centre, cliquez d’abord dessus</translation>
    </message>
    <message>
        <source>the Game Over ship waits in the centre cell, click it to end the game</source>
        <translation>le navire Fin de partie attend dans la case du centre, cliquez dessus pour finir la partie</translation>
    </message>
    <message>
        <source>no game is running, Ctrl N starts one</source>
        <translation>aucune partie en cours, Ctrl N en commence une</translation>
    </message>
    <message>
        <source>wait, a line is being shown</source>
        <translation>attendez, une ligne est montrée</translation>
    </message>
    <message>
        <source>the mark is shown, the arrows now move it</source>
        <translation>la marque est affichée, les flèches la déplacent maintenant</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>the diagonal from top left</source>
        <translation>la diagonale depuis le haut à gauche</translation>
    </message>
    <message>
        <source>the diagonal from bottom left</source>
        <translation>la diagonale depuis le bas à gauche</translation>
    </message>
    <message>
        <source>a skull halves the sheet total</source>
        <translation>une tête de mort divise par deux le total de la feuille</translation>
    </message>
    <message>
        <source>the third FREE of a sheet and every one after it gives a free spin and marks any number in its column</source>
        <translation>le troisième GRATUIT d’une feuille et chacun des suivants donnent un tour gratuit et cochent un numéro au choix de leur colonne</translation>
    </message>
    <message>
        <source>MONEY adds %1 points, %2 on a bonus sheet</source>
        <translation>ARGENT ajoute %1 points, %2 sur une feuille bonus</translation>
    </message>
    <message>
        <source>a blue wild marks any number in its column</source>
        <translation>un joker bleu coche un numéro au choix de sa colonne</translation>
    </message>
    <message>
        <source>click a white wild to take it up, then click any number on the card</source>
        <translation>cliquez sur un joker blanc pour le prendre, puis cliquez sur un numéro du carton</translation>
    </message>
    <message>
        <source>%1 daubed with the white wild</source>
        <translation>%1 coché avec le joker blanc</translation>
    </message>
    <message>
        <source>%1 daubed with the blue wild</source>
        <translation>%1 coché avec le joker bleu</translation>
    </message>
    <message>
        <source>%1 daubed with FREE</source>
        <translation>%1 coché avec GRATUIT</translation>
    </message>
    <message>
        <source>%1 daubed</source>
        <translation>%1 coché</translation>
    </message>
    <message>
        <source>FREE spin</source>
        <translation>tour gratuit</translation>
    </message>
    <message>
        <source>sheet %1, a bonus sheet</source>
        <translation>feuille %1, une feuille bonus</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>feuille %1</translation>
    </message>
    <message numerus="yes">
        <source>%n spins won</source>
        <translation>
            <numerusform>%n tour gagné</numerusform>
            <numerusform>%n tours gagnés</numerusform>
        </translation>
    </message>
    <message>
        <source>white wild taken up, click any number on the card</source>
        <translation>joker blanc saisi, cliquez sur un numéro du carton</translation>
    </message>
    <message>
        <source>line, %1, %2 points</source>
        <translation>ligne, %1, %2 points</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>carton plein</translation>
    </message>
    <message>
        <source>sheet bonus %1 points and %2 spins. The Continue ship is in the centre cell, click it for the next sheet</source>
        <translation>bonus de feuille %1 points et %2 tours. Le navire Continuer est dans la case du centre, cliquez dessus pour la feuille suivante</translation>
    </message>
    <message>
        <source>game over. The Game Over ship is in the centre cell, click it to end the game</source>
        <translation>fin de partie. Le navire Fin de partie est dans la case du centre, cliquez dessus pour finir la partie</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1, a high score</source>
        <translation>la partie est finie, votre total est de %1, un meilleur score</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1</source>
        <translation>la partie est finie, votre total est de %1</translation>
    </message>
    <message>
        <source>box %1, %2</source>
        <translation>case %1, %2</translation>
    </message>
    <message>
        <source>on the card in row %1</source>
        <translation>sur le carton en rangée %1</translation>
    </message>
    <message>
        <source>already daubed on the card</source>
        <translation>déjà coché sur le carton</translation>
    </message>
    <message>
        <source>not on the card</source>
        <translation>pas sur le carton</translation>
    </message>
    <message>
        <source>Spins Remaining %1, Sheet Total %2, Player&apos;s Total %3, Highest Score %4, Sheet no. %5, FREE symbols %6 of %7</source>
        <translation>Tours restants %1, Total de la feuille %2, Total du joueur %3, Meilleur score %4, Feuille n° %5, symboles GRATUIT %6 sur %7</translation>
    </message>
    <message>
        <source>counts the FREE symbols of this sheet towards three, the third and every one after it gives a free spin</source>
        <translation>compte les symboles GRATUIT de cette feuille jusqu’à trois, le troisième et chacun des suivants donnent un tour gratuit</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>FREE %1</source>
        <translation>GRATUIT %1</translation>
    </message>
    <message>
        <source>already daubed</source>
        <translation>déjà coché</translation>
    </message>
    <message>
        <source>miss</source>
        <extracomment>A reel box&apos;s number that is not on the card, once the player has heard &quot;not on the card&quot; in full: one short word.</extracomment>
        <translation>absent</translation>
    </message>
    <message>
        <source>blue wild</source>
        <extracomment>A reel box&apos;s blue wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>joker bleu</translation>
    </message>
    <message>
        <source>white wild</source>
        <extracomment>A reel box&apos;s white wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>joker blanc</translation>
    </message>
    <message>
        <source>now a blue wild</source>
        <translation>devient un joker bleu</translation>
    </message>
</context>
<context>
    <name>BoardPictures</name>
    <message>
        <source>Game Over</source>
        <extracomment>On the ribbon of the board&apos;s last ship, about 50 pixels wide.</extracomment>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>On the ribbon of the ship that deals the next sheet, about 50 pixels wide.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The FREE symbol&apos;s word, in capitals; the help and the splash name it so too.</extracomment>
        <translation>GRATUIT</translation>
    </message>
    <message>
        <source>Wild</source>
        <extracomment>At the heart of both wilds, 22 pixels wide; a longer word goes on a ribbon 50 pixels wide.</extracomment>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>Stamped across a wild that has been used.</extracomment>
        <translation>Utilisé</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Quillbay Web Browser</source>
        <translation>Navigateur web de Quillbay</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Quillbay is a bingo slot game for one player on a pirate&apos;s treasure map.
It takes no other arguments; quillbay(6) tells its keys and files.</source>
        <translation>Quillbay est un jeu de bingo à rouleaux pour un joueur sur une carte au trésor de pirate.
Il ne prend aucun autre argument&#xa0;; quillbay(6) décrit ses touches et ses fichiers.</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos; (see quillbay --help)</source>
        <extracomment>%1 is the argument as typed.</extracomment>
        <translation>argument inconnu «&#xa0;%1&#xa0;» (voir quillbay --help)</translation>
    </message>
</context>
<context>
    <name>DeadLinkPage</name>
    <message>
        <source>No computer called %1 could be found. The address may be mistyped, or this computer may be offline.</source>
        <translation>Aucun ordinateur nommé %1 n’a été trouvé. L’adresse est peut-être mal écrite, ou cet ordinateur n’est pas connecté.</translation>
    </message>
    <message>
        <source>This computer is not connected to a network.</source>
        <translation>Cet ordinateur n’est connecté à aucun réseau.</translation>
    </message>
    <message>
        <source>The computer at %1 did not answer. It may be down for a while, or this computer may be offline.</source>
        <translation>L’ordinateur à l’adresse %1 n’a pas répondu. Il est peut-être arrêté pour un moment, ou cet ordinateur n’est pas connecté.</translation>
    </message>
    <message>
        <source>The computer at %1 could not prove that it is the one named in the address, so the page was not opened.</source>
        <translation>L’ordinateur à l’adresse %1 n’a pas pu prouver qu’il est bien celui que nomme l’adresse&#xa0;; la page n’a donc pas été ouverte.</translation>
    </message>
    <message>
        <source>The computer at %1 answered, but with an error (%2) instead of the page.</source>
        <translation>L’ordinateur à l’adresse %1 a répondu, mais par une erreur (%2) au lieu de la page.</translation>
    </message>
    <message>
        <source>The page could not be loaded (error %1).</source>
        <translation>La page n’a pas pu être chargée (erreur %1).</translation>
    </message>
    <message>
        <source>Page not opened</source>
        <translation>Page non ouverte</translation>
    </message>
    <message>
        <source>This page could not be opened</source>
        <translation>Cette page n’a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Alt+Left or Back returns to the page before, Alt+Home or Home opens the home page, and Escape closes the browser.</source>
        <translation>Alt+Gauche ou «&#xa0;Précédent&#xa0;» ramène à la page précédente, Alt+Début ou «&#xa0;Accueil&#xa0;» ouvre la page d’accueil, et Échap ferme le navigateur.</translation>
    </message>
</context>
<context>
    <name>ForeignAddressPrompt</name>
    <message>
        <source>This link leads to a &quot;%1&quot; address, which the game&apos;s browser does not open itself:</source>
        <translation>Ce lien mène à une adresse «&#xa0;%1&#xa0;», que le navigateur du jeu n’ouvre pas lui-même&#xa0;:</translation>
    </message>
    <message>
        <source>%1

Open it with the program your desktop chooses for it?</source>
        <translation>%1

L’ouvrir avec le programme que votre bureau prévoit pour elle&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Welcome to Quillbay</source>
        <translation>Bienvenue dans Quillbay</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>Ce qu’il vous faut</translation>
    </message>
    <message>
        <source>The object of the game</source>
        <translation>Le but du jeu</translation>
    </message>
    <message>
        <source>Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and every spin brings five results to mark them off with. Fill the card to win the sheet bonus and sail on to the next sheet.</source>
        <translation>Quillbay est un bingo pour un joueur. Chaque feuille est un carton de 25 numéros, et chaque tour apporte cinq résultats pour les cocher. Remplissez le carton pour gagner le bonus de feuille et voguer vers la feuille suivante.</translation>
    </message>
    <message>
        <source>Your spins are your lifeline: spins are used up as you play, good spins and full cards earn more, and the game ends when they run out. Survive as many sheets as you can by keeping spins in hand.</source>
        <translation>Vos tours sont votre bouée&#xa0;: ils s’épuisent au fil du jeu, les bons tours et les cartons pleins en rapportent d’autres, et la partie s’arrête quand il n’en reste plus. Gardez des tours en réserve pour tenir le plus de feuilles possible.</translation>
    </message>
    <message>
        <source>Starting a game</source>
        <translation>Commencer une partie</translation>
    </message>
    <message>
        <source>Choose New Game from the File menu, or press Ctrl+N. Every game begins with 20 spins.</source>
        <translation>Choisissez «&#xa0;Nouvelle partie&#xa0;» dans le menu Fichier, ou appuyez sur Ctrl+N. Chaque partie commence avec 20 tours.</translation>
    </message>
    <message>
        <source>Setting Sail</source>
        <translation>Larguez les amarres</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Choisir un joueur</translation>
    </message>
    <message>
        <source>How play runs</source>
        <translation>Déroulement du jeu</translation>
    </message>
    <message>
        <source>The 25 numbers of your card appear one by one. Then the five boxes under the card open, one a second, left to right. Each box shows a number for the column above it, or a symbol.</source>
        <translation>Les 25 numéros de votre carton apparaissent un à un. Puis les cinq cases sous le carton s’ouvrent, une par seconde, de gauche à droite. Chaque case montre un numéro pour la colonne au-dessus, ou un symbole.</translation>
    </message>
    <message>
        <source>When a box shows a number of your card, click it there to mark it off with a treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then click Press to Spin.</source>
        <translation>Quand une case montre un numéro de votre carton, cliquez dessus dans le carton pour le cocher d’un coffre au trésor&#xa0;: 200&#xa0;points, 250 sur une feuille bonus. Cinq coffres sur une rangée, une colonne ou une diagonale forment une ligne&#xa0;: 1&#xa0;000&#xa0;points, 2&#xa0;000 sur une feuille bonus. Cliquez ensuite sur «&#xa0;Lancer le tour&#xa0;».</translation>
    </message>
    <message>
        <source>The Symbols</source>
        <translation>Les symboles</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Joker bleu</translation>
    </message>
    <message>
        <source>Marks off any one number in the column above it.</source>
        <translation>Coche un numéro au choix dans la colonne au-dessus.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Joker blanc</translation>
    </message>
    <message>
        <source>Click it to set it spinning, then click any number on the card to mark it off.</source>
        <translation>Cliquez dessus pour le faire tourner, puis cliquez sur un numéro quelconque du carton pour le cocher.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Adds 1,000 points to the sheet total, 1,500 on a bonus sheet.</source>
        <translation>Ajoute 1&#xa0;000&#xa0;points au total de la feuille, 1&#xa0;500 sur une feuille bonus.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>The third FREE of a sheet gives a free spin, and so does every one after it; each of them also marks off any one number in its column.</source>
        <translation>Le troisième GRATUIT d’une feuille donne un tour gratuit, et chacun des suivants aussi&#xa0;; chacun d’eux coche en outre un numéro au choix dans sa colonne.</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Tête de mort</translation>
    </message>
    <message>
        <source>Takes half of your sheet total. On a bonus sheet it may turn into a blue wild instead.</source>
        <translation>Vous prend la moitié du total de la feuille. Sur une feuille bonus, elle peut plutôt se changer en joker bleu.</translation>
    </message>
    <message>
        <source>Bonus Sheets and Spins</source>
        <translation>Feuilles bonus et tours</translation>
    </message>
    <message>
        <source>Bonus sheets</source>
        <translation>Feuilles bonus</translation>
    </message>
    <message>
        <source>Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus sheet, and it scores higher:</source>
        <translation>Une feuille sur deux, la 2ᵉ, la 4ᵉ, la 6ᵉ et ainsi de suite, est une feuille bonus, et elle rapporte davantage&#xa0;:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>A number marked off</source>
        <translation>Un numéro coché</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>1,000</source>
        <translation>1&#xa0;000</translation>
    </message>
    <message>
        <source>2,000</source>
        <translation>2&#xa0;000</translation>
    </message>
    <message>
        <source>1,500</source>
        <translation>1&#xa0;500</translation>
    </message>
    <message>
        <source>On a bonus sheet a skull may also turn into a blue wild.</source>
        <translation>Sur une feuille bonus, une tête de mort peut aussi se changer en joker bleu.</translation>
    </message>
    <message>
        <source>Spin bonus</source>
        <translation>Bonus de tour</translation>
    </message>
    <message>
        <source>Mark off three or more numbers with one spin and you win extra spins:</source>
        <translation>Cochez trois numéros ou plus en un seul tour et vous gagnez des tours en plus&#xa0;:</translation>
    </message>
    <message>
        <source>Marked in one spin</source>
        <translation>Cochés en un tour</translation>
    </message>
    <message>
        <source>Spins won</source>
        <translation>Tours gagnés</translation>
    </message>
    <message>
        <source>5 numbers</source>
        <translation>5 numéros</translation>
    </message>
    <message>
        <source>4 numbers</source>
        <translation>4 numéros</translation>
    </message>
    <message>
        <source>3 numbers</source>
        <translation>3 numéros</translation>
    </message>
    <message>
        <source>A Full Card</source>
        <translation>Un carton plein</translation>
    </message>
    <message>
        <source>Sheet bonus</source>
        <translation>Bonus de feuille</translation>
    </message>
    <message>
        <source>Mark off all 25 numbers and the sheet is won. The chests flash, and the sheet bonus is paid by the spins you have in hand:</source>
        <translation>Cochez les 25 numéros et la feuille est gagnée. Les coffres clignotent, et le bonus de feuille dépend des tours qu’il vous reste&#xa0;:</translation>
    </message>
    <message>
        <source>3 spins or more</source>
        <translation>3 tours ou plus</translation>
    </message>
    <message>
        <source>10,000</source>
        <translation>10&#xa0;000</translation>
    </message>
    <message>
        <source>2 spins</source>
        <translation>2 tours</translation>
    </message>
    <message>
        <source>7,000</source>
        <translation>7&#xa0;000</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 tour</translation>
    </message>
    <message>
        <source>4,000</source>
        <translation>4&#xa0;000</translation>
    </message>
    <message>
        <source>No spins</source>
        <translation>Aucun tour</translation>
    </message>
    <message>
        <source>Then 5 bonus spins are added to those in hand.</source>
        <translation>Puis 5 tours bonus s’ajoutent à ceux qu’il vous reste.</translation>
    </message>
    <message>
        <source>The next sheet</source>
        <translation>La feuille suivante</translation>
    </message>
    <message>
        <source>A ship with the word Continue sails into the centre of the card. Click it to deal the next sheet: the sheet total goes into your player’s total, and the new card begins with a spin of its own, which uses one spin.</source>
        <translation>Un navire portant le mot «&#xa0;Continuer&#xa0;» vient au centre du carton. Cliquez dessus pour distribuer la feuille suivante&#xa0;: le total de la feuille s’ajoute à votre total de joueur, et le nouveau carton commence par un tour qui lui est propre et qui consomme un tour.</translation>
    </message>
    <message>
        <source>The End of the Voyage</source>
        <translation>La fin du voyage</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>With no spins left you may still spin, at no cost, and every symbol is then a blue wild. When no spin can save the card, the Game Over ship appears at the centre of the board: click it to end the game.</source>
        <translation>S’il ne vous reste plus de tours, vous pouvez encore lancer gratuitement, et chaque symbole est alors un joker bleu. Quand plus aucun tour ne peut sauver le carton, le navire «&#xa0;Fin de partie&#xa0;» apparaît au centre du plateau&#xa0;: cliquez dessus pour terminer la partie.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>A total that makes the top ten opens the high-score table with your name in it; click Continue to keep it. The best score of all stands in the Scoring Zone as the Highest Score.</source>
        <translation>Un total qui entre parmi les dix meilleurs ouvre le tableau des meilleurs scores avec votre nom&#xa0;; cliquez sur «&#xa0;Continuer&#xa0;» pour le garder. Le meilleur score de tous figure dans le tableau des points comme «&#xa0;Meilleur score&#xa0;».</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Un conseil</translation>
    </message>
    <message>
        <source>A spin is used up only when it showed a symbol or you marked off a number with it. A spin that brings you nothing costs nothing, so spin on!</source>
        <translation>Un tour n’est consommé que s’il a montré un symbole ou si vous avez coché un numéro avec lui. Un tour qui ne rapporte rien ne coûte rien&#xa0;: continuez à lancer&#xa0;!</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Before the six page numbers at the top of each help page.</extracomment>
        <translation>Page</translation>
    </message>
    <message>
        <source>card</source>
        <extracomment>Beside the card row of the help diagram.</extracomment>
        <translation>carton</translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>Beside the reel row of the help diagram: the five boxes under the card.</extracomment>
        <translation>cases</translation>
    </message>
    <message>
        <source>click 22 to
mark it off</source>
        <extracomment>Beside the help diagram, in two lines: the 22 in the card matches the 22 in its box.</extracomment>
        <translation>cliquez sur 22
pour le cocher</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The help pages&apos; buttons; the arrows leave the word about 110 pixels.</extracomment>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The help window&apos;s close box, for a screen reader.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The New Game window asks who is playing. Type your name in the box, or open its list and pick one of the seven names used last, then click “Click here to Start”.</source>
        <translation>La fenêtre «&#xa0;Nouvelle partie&#xa0;» demande qui joue. Tapez votre nom dans le champ, ou ouvrez sa liste et choisissez l’un des sept derniers noms utilisés, puis cliquez sur «&#xa0;Commencer ici&#xa0;».</translation>
    </message>
    <message>
        <source>A screen of at least 800 × 600 pixels, and a mouse or the keyboard: the arrows move a mark over the board, Space clicks, S spins and T tells the scores. A screen reader such as Orca reads every window and says what happens. Sound plays when the computer has it; the game plays the same without.</source>
        <translation>Un écran d’au moins 800 × 600 pixels, et une souris ou le clavier&#xa0;: les flèches déplacent une marque sur le plateau, Espace clique, S lance un tour et T dit les scores. Un lecteur d’écran comme Orca lit chaque fenêtre et dit ce qui se passe. Le son est joué si l’ordinateur en dispose&#xa0;; sans lui, le jeu se joue de la même façon.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>With Wilds</source>
        <translation>Avec jokers</translation>
    </message>
    <message>
        <source>“With Wilds” counts when any of the spin’s five boxes showed a symbol, a wild or any other.</source>
        <translation>«&#xa0;Avec jokers&#xa0;» vaut quand l’une des cinq cases du tour a montré un symbole, joker ou autre.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top Ten Treasure Hunters</source>
        <translation>Les dix meilleurs chasseurs de trésor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The high-score window&apos;s button that keeps the table and closes it.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>High scores. Your total of %1 stands in place %2, Return saves it, Escape leaves it out</source>
        <translation>Meilleurs scores. Votre total de %1 arrive en position %2, Entrée l’enregistre, Échap ne l’enregistre pas</translation>
    </message>
    <message>
        <source>High scores. Return or Escape closes</source>
        <translation>Meilleurs scores. Entrée ou Échap ferme le tableau</translation>
    </message>
    <message>
        <source>Your total is saved in place %1</source>
        <translation>Votre total est enregistré en position %1</translation>
    </message>
    <message>
        <source>Your total is left out of the high scores</source>
        <translation>Votre total n’est pas inscrit au tableau des meilleurs scores</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Tarnwick Group</source>
        <translation>Groupe Tarnwick</translation>
    </message>
    <message>
        <source>Dunmore eBay Store</source>
        <translation>Boutique eBay Dunmore</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Quillbay</translation>
    </message>
    <message>
        <source>in your web browser</source>
        <translation>dans votre navigateur web</translation>
    </message>
    <message>
        <source>in the web browser</source>
        <translation>dans le navigateur web du jeu</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Sheet no.</source>
        <translation>Feuille n°</translation>
    </message>
    <message>
        <source>Sheet Total</source>
        <translation>Total de la feuille</translation>
    </message>
    <message>
        <source>Player&apos;s Total</source>
        <translation>Total du joueur</translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Free Spins</source>
        <translation>Tours gratuits</translation>
    </message>
    <message>
        <source>Spins Remaining</source>
        <translation>Tours restants</translation>
    </message>
    <message>
        <source>Press to Spin</source>
        <translation>Lancer le tour</translation>
    </message>
    <message>
        <source>Spins in Hand</source>
        <translation>Tours en réserve</translation>
    </message>
    <message>
        <source>Sheet Bonus</source>
        <translation>Bonus de feuille</translation>
    </message>
    <message>
        <source>10,000</source>
        <translation>10&#xa0;000</translation>
    </message>
    <message>
        <source>7,000</source>
        <translation>7&#xa0;000</translation>
    </message>
    <message>
        <source>4,000</source>
        <translation>4&#xa0;000</translation>
    </message>
    <message>
        <source>2,000</source>
        <translation>2&#xa0;000</translation>
    </message>
    <message>
        <source>+ 5 Bonus Spins</source>
        <translation>+ 5 tours bonus</translation>
    </message>
    <message>
        <source>Spin Bonus</source>
        <translation>Bonus de tour</translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation>5 d’un coup</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>4 d’un coup</translation>
    </message>
    <message>
        <source>3 in a Row</source>
        <translation>3 d’un coup</translation>
    </message>
    <message>
        <source>with Wilds</source>
        <translation>avec jokers</translation>
    </message>
    <message>
        <source>Scoring Zone</source>
        <translation>Tableau des points</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The high scores</source>
        <translation>le tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>The web browser of Quillbay is not installed, so the Help menu&apos;s links cannot open their pages.</source>
        <translation>Le navigateur web de Quillbay n’est pas installé&#xa0;: les liens du menu Aide ne peuvent donc pas ouvrir leurs pages.</translation>
    </message>
    <message>
        <source>The player list</source>
        <translation>la liste des joueurs</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2: another copy of the game is saving. Try again in a moment.</source>
        <translation>Impossible d’enregistrer %1 dans %2&#xa0;: une autre copie du jeu est en train d’enregistrer. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2.</source>
        <extracomment>%1 names what failed (&quot;The high scores&quot;, &quot;The player list&quot;), %2 the file.</extracomment>
        <translation>Impossible d’enregistrer %1 dans %2.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Who Sails Today?</source>
        <translation>Qui prend la mer&#xa0;?</translation>
    </message>
    <message>
        <source>Type your name above,
or pick one from the list,
then click below to start.</source>
        <extracomment>Three short lines between the name box and the start button.</extracomment>
        <translation>Tapez votre nom ci-dessus
ou prenez-en un dans la liste,
puis cliquez en bas.</translation>
    </message>
    <message>
        <source>Every voyage begins with 20 spins</source>
        <translation>Chaque voyage commence avec 20 tours</translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Click here to Start</source>
        <translation>Commencer ici</translation>
    </message>
    <message>
        <source>Type a name, or pick one of the last seven with Up and Down</source>
        <translation>Tapez un nom, ou choisissez l’un des sept derniers avec Haut et Bas</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Voulez-vous vraiment quitter cette page&#xa0;? Les modifications que vous avez faites risquent de ne pas être enregistrées.</translation>
    </message>
</context>
<context>
    <name>RenderViewContextMenuQt</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>View page source</source>
        <translation>Afficher le code source de la page</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste and match style</source>
        <translation>Coller en adaptant le style</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Open link in new window</source>
        <translation>Ouvrir le lien dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open link in new tab</source>
        <translation>Ouvrir le lien dans un nouvel onglet</translation>
    </message>
    <message>
        <source>Copy link address</source>
        <translation>Copier l’adresse du lien</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Enregistrer le lien</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy image address</source>
        <translation>Copier l’adresse de l’image</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Copy media address</source>
        <translation>Copier l’adresse du média</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Afficher les commandes</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lire en boucle</translation>
    </message>
    <message>
        <source>Save media</source>
        <translation>Enregistrer le média</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspecter</translation>
    </message>
</context>
<context>
    <name>SoundStream</name>
    <message>
        <source>Game sounds</source>
        <translation>Sons du jeu</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Click here to set sail</source>
        <translation>Cliquez ici pour prendre la mer</translation>
    </message>
    <message>
        <source>or press any key</source>
        <translation>ou appuyez sur une touche</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Tête de mort</translation>
    </message>
    <message>
        <source>Halves your sheet total. On a bonus sheet it may turn into a blue wild.</source>
        <translation>Divise par deux le total de la feuille. Sur une feuille bonus, elle peut devenir un joker bleu.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Adds 1,000 to your sheet total, 1,500 on a bonus sheet.</source>
        <translation>Ajoute 1&#xa0;000 au total de la feuille, 1&#xa0;500 sur une feuille bonus.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>From the third FREE of a sheet on, each adds a spin and marks any number in its column.</source>
        <translation>Dès le troisième GRATUIT d’une feuille, chacun ajoute un tour et coche un numéro de sa colonne.</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Joker bleu</translation>
    </message>
    <message>
        <source>Marks any one number in the column above it.</source>
        <translation>Coche un numéro au choix dans la colonne au-dessus.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Joker blanc</translation>
    </message>
    <message>
        <source>Click it to take it up, then click any number on the card.</source>
        <translation>Cliquez dessus pour le prendre, puis cliquez sur un numéro du carton.</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Navire</translation>
    </message>
    <message>
        <source>Full card: click the ship in the centre for the next sheet. Game Over: click it to end.</source>
        <translation>Carton plein&#xa0;: cliquez sur le navire au centre pour la feuille suivante. Fin de partie&#xa0;: cliquez dessus pour finir.</translation>
    </message>
    <message>
        <source>Click a
symbol</source>
        <extracomment>Two lines over the splash&apos;s symbols; the line break goes where the words part.</extracomment>
        <translation>Cliquez sur
un symbole</translation>
    </message>
    <message>
        <source>Its rule will be written here.</source>
        <translation>Sa règle s’affichera ici.</translation>
    </message>
    <message>
        <source>Press any key to set sail, or the arrows to read the symbols</source>
        <translation>Appuyez sur une touche pour prendre la mer, ou sur les flèches pour lire les symboles</translation>
    </message>
    <message>
        <source>Skull, Money and Free symbols</source>
        <extracomment>The splash&apos;s two legend panels, for a screen reader.</extracomment>
        <translation>Symboles Tête de mort, Argent et Gratuit</translation>
    </message>
    <message>
        <source>Blue Wild, White Wild and Ship symbols</source>
        <translation>Symboles Joker bleu, Joker blanc et Navire</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>T R E A S U R E   B I N G O</source>
        <extracomment>The game&apos;s kind under its name, spaced out a letter apart, words three spaces apart.</extracomment>
        <translation>B I N G O   D U   T R É S O R</translation>
    </message>
</context>
<context>
    <name>WindowTitles</name>
    <message>
        <source>About</source>
        <translation>À propos du jeu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
</TS>
