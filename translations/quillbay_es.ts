<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>A bingo slot for one player, on a pirate’s map, with a chest of gold for every number marked off and a ship to carry you from sheet to sheet.</source>
        <translation>Una tragaperras de bingo para un jugador, sobre un mapa pirata, con un cofre de oro por cada número marcado y un barco que te lleva de hoja en hoja.</translation>
    </message>
    <message>
        <source>From the makers of Tarnwick and Velmora.</source>
        <translation>De los creadores de Tarnwick y Velmora.</translation>
    </message>
    <message>
        <source>Read about our other games, join the Tarnwick Group, or visit the Dunmore eBay Store: every one of them is a click away in the Help menu.</source>
        <translation>Conoce nuestros otros juegos, únete al Grupo Tarnwick o visita la tienda eBay de Dunmore: todo está a un clic en el menú Ayuda.</translation>
    </message>
    <message>
        <source>Quillbay 1.0 for the Linux desktop.</source>
        <translation>Quillbay 1.0 para el escritorio Linux.</translation>
    </message>
    <message>
        <source>© the makers of Quillbay. Free software under the GNU GPL, version 3 or later.</source>
        <translation>© los creadores de Quillbay. Software libre bajo la GNU GPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Fair winds and full cards!</source>
        <translation>¡Buenos vientos y cartones llenos!</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>A button of the About window: more about the game, in the web browser.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button of the About window: closes it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Cerrar «Acerca del juego»</translation>
    </message>
</context>
<context>
    <name>BoardNames</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>not open yet</source>
        <translation>aún sin abrir</translation>
    </message>
    <message>
        <source>daubed</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>Continue ship</source>
        <translation>barco Seguir</translation>
    </message>
    <message>
        <source>Game Over ship</source>
        <translation>barco Fin de partida</translation>
    </message>
    <message>
        <source>skull</source>
        <translation>calavera</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>MONEY</source>
        <translation>DINERO</translation>
    </message>
    <message>
        <source>blue wild</source>
        <translation>comodín azul</translation>
    </message>
    <message>
        <source>white wild</source>
        <translation>comodín blanco</translation>
    </message>
    <message>
        <source>white wild, taken up</source>
        <translation>comodín blanco, recogido</translation>
    </message>
    <message>
        <source>used blue wild</source>
        <translation>comodín azul usado</translation>
    </message>
    <message>
        <source>used white wild</source>
        <translation>comodín blanco usado</translation>
    </message>
    <message>
        <source>box %1 under the card</source>
        <translation>casilla %1 bajo el cartón</translation>
    </message>
    <message>
        <source>card, row %1, column %2</source>
        <translation>cartón, fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>BoardNarration</name>
    <message>
        <source>the Continue ship waits in the centre cell, click it first</source>
        <translation>el barco Seguir espera en la casilla central, haz clic en él primero</translation>
    </message>
    <message>
        <source>the Game Over ship waits in the centre cell, click it to end the game</source>
        <translation>el barco Fin de partida espera en la casilla central, haz clic en él para terminar la partida</translation>
    </message>
    <message>
        <source>no game is running, Ctrl N starts one</source>
        <translation>no hay ninguna partida, pulsa Ctrl N para empezar una</translation>
    </message>
    <message>
        <source>wait, a line is being shown</source>
        <translation>espera, se está mostrando una línea</translation>
    </message>
    <message>
        <source>the mark is shown, the arrows now move it</source>
        <translation>la marca está a la vista, las flechas la mueven ahora</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>the diagonal from top left</source>
        <translation>la diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>the diagonal from bottom left</source>
        <translation>la diagonal desde abajo a la izquierda</translation>
    </message>
    <message>
        <source>a skull halves the sheet total</source>
        <translation>una calavera reduce a la mitad el total de la hoja</translation>
    </message>
    <message>
        <source>the third FREE of a sheet and every one after it gives a free spin and marks any number in its column</source>
        <translation>el tercer GRATIS de una hoja y cada uno de los siguientes dan una tirada gratis y marcan un número cualquiera de su columna</translation>
    </message>
    <message>
        <source>MONEY adds %1 points, %2 on a bonus sheet</source>
        <translation>DINERO suma %1 puntos, %2 en una hoja bonus</translation>
    </message>
    <message>
        <source>a blue wild marks any number in its column</source>
        <translation>un comodín azul marca un número cualquiera de su columna</translation>
    </message>
    <message>
        <source>click a white wild to take it up, then click any number on the card</source>
        <translation>haz clic en un comodín blanco para recogerlo y luego en cualquier número del cartón</translation>
    </message>
    <message>
        <source>%1 daubed with the white wild</source>
        <translation>%1 marcado con el comodín blanco</translation>
    </message>
    <message>
        <source>%1 daubed with the blue wild</source>
        <translation>%1 marcado con el comodín azul</translation>
    </message>
    <message>
        <source>%1 daubed with FREE</source>
        <translation>%1 marcado con GRATIS</translation>
    </message>
    <message>
        <source>%1 daubed</source>
        <translation>%1 marcado</translation>
    </message>
    <message>
        <source>FREE spin</source>
        <translation>tirada extra</translation>
    </message>
    <message>
        <source>sheet %1, a bonus sheet</source>
        <translation>hoja %1, una hoja bonus</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>hoja %1</translation>
    </message>
    <message numerus="yes">
        <source>%n spins won</source>
        <translation>
            <numerusform>%n tirada ganada</numerusform>
            <numerusform>%n tiradas ganadas</numerusform>
        </translation>
    </message>
    <message>
        <source>white wild taken up, click any number on the card</source>
        <translation>comodín blanco recogido, haz clic en cualquier número del cartón</translation>
    </message>
    <message>
        <source>line, %1, %2 points</source>
        <translation>línea, %1, %2 puntos</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>cartón lleno</translation>
    </message>
    <message>
        <source>sheet bonus %1 points and %2 spins. The Continue ship is in the centre cell, click it for the next sheet</source>
        <translation>bonus de hoja %1 puntos y %2 tiradas. El barco Seguir está en la casilla central, haz clic en él para la hoja siguiente</translation>
    </message>
    <message>
        <source>game over. The Game Over ship is in the centre cell, click it to end the game</source>
        <translation>fin de partida. El barco Fin de partida está en la casilla central, haz clic en él para terminar la partida</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1, a high score</source>
        <translation>la partida ha terminado con un total del jugador de %1, un récord</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1</source>
        <translation>la partida ha terminado con un total del jugador de %1</translation>
    </message>
    <message>
        <source>box %1, %2</source>
        <translation>casilla %1, %2</translation>
    </message>
    <message>
        <source>on the card in row %1</source>
        <translation>en el cartón en la fila %1</translation>
    </message>
    <message>
        <source>already daubed on the card</source>
        <translation>ya marcado en el cartón</translation>
    </message>
    <message>
        <source>not on the card</source>
        <translation>no está en el cartón</translation>
    </message>
    <message>
        <source>Spins Remaining %1, Sheet Total %2, Player&apos;s Total %3, Highest Score %4, Sheet no. %5, FREE symbols %6 of %7</source>
        <translation>Tiradas restantes %1, Total de la hoja %2, Total del jugador %3, Mejor puntuación %4, Hoja n.º %5, símbolos GRATIS %6 de %7</translation>
    </message>
    <message>
        <source>counts the FREE symbols of this sheet towards three, the third and every one after it gives a free spin</source>
        <translation>cuenta los símbolos GRATIS de esta hoja hasta tres, el tercero y cada uno de los siguientes dan una tirada gratis</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>FREE %1</source>
        <translation>GRATIS %1</translation>
    </message>
    <message>
        <source>already daubed</source>
        <translation>ya marcado</translation>
    </message>
    <message>
        <source>miss</source>
        <extracomment>A reel box&apos;s number that is not on the card, once the player has heard &quot;not on the card&quot; in full: one short word.</extracomment>
        <translation>no está</translation>
    </message>
    <message>
        <source>blue wild</source>
        <extracomment>A reel box&apos;s blue wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>el azul</translation>
    </message>
    <message>
        <source>white wild</source>
        <extracomment>A reel box&apos;s white wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>el blanco</translation>
    </message>
    <message>
        <source>now a blue wild</source>
        <translation>ahora comodín azul</translation>
    </message>
</context>
<context>
    <name>BoardPictures</name>
    <message>
        <source>Game Over</source>
        <extracomment>On the ribbon of the board&apos;s last ship, about 50 pixels wide.</extracomment>
        <translation>Fin de partida</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>On the ribbon of the ship that deals the next sheet, about 50 pixels wide.</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The FREE symbol&apos;s word, in capitals; the help and the splash name it so too.</extracomment>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>Wild</source>
        <extracomment>At the heart of both wilds, 22 pixels wide; a longer word goes on a ribbon 50 pixels wide.</extracomment>
        <translation>Comodín</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>Stamped across a wild that has been used.</extracomment>
        <translation>Usado</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Quillbay Web Browser</source>
        <translation>Navegador web de Quillbay</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Quillbay is a bingo slot game for one player on a pirate&apos;s treasure map.
It takes no other arguments; quillbay(6) tells its keys and files.</source>
        <translation>Quillbay es una tragaperras de bingo para un jugador sobre el mapa del tesoro de un pirata.
No admite otros argumentos; quillbay(6) explica sus teclas y sus archivos.</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos; (see quillbay --help)</source>
        <extracomment>%1 is the argument as typed.</extracomment>
        <translation>argumento desconocido «%1» (véase quillbay --help)</translation>
    </message>
</context>
<context>
    <name>DeadLinkPage</name>
    <message>
        <source>No computer called %1 could be found. The address may be mistyped, or this computer may be offline.</source>
        <translation>No se encontró ningún ordenador llamado %1. Quizá la dirección esté mal escrita o este ordenador no tenga conexión.</translation>
    </message>
    <message>
        <source>This computer is not connected to a network.</source>
        <translation>Este ordenador no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>The computer at %1 did not answer. It may be down for a while, or this computer may be offline.</source>
        <translation>El ordenador en %1 no respondió. Quizá esté caído un rato o este ordenador no tenga conexión.</translation>
    </message>
    <message>
        <source>The computer at %1 could not prove that it is the one named in the address, so the page was not opened.</source>
        <translation>El ordenador en %1 no pudo demostrar que es el que nombra la dirección, así que la página no se abrió.</translation>
    </message>
    <message>
        <source>The computer at %1 answered, but with an error (%2) instead of the page.</source>
        <translation>El ordenador en %1 respondió, pero con un error (%2) en lugar de la página.</translation>
    </message>
    <message>
        <source>The page could not be loaded (error %1).</source>
        <translation>No se pudo cargar la página (error %1).</translation>
    </message>
    <message>
        <source>Page not opened</source>
        <translation>Página no abierta</translation>
    </message>
    <message>
        <source>This page could not be opened</source>
        <translation>No se pudo abrir esta página</translation>
    </message>
    <message>
        <source>Alt+Left or Back returns to the page before, Alt+Home or Home opens the home page, and Escape closes the browser.</source>
        <translation>Alt+Izquierda o «Atrás» vuelve a la página anterior, Alt+Inicio o «Inicio» abre la página de inicio, y Escape cierra el navegador.</translation>
    </message>
</context>
<context>
    <name>ForeignAddressPrompt</name>
    <message>
        <source>This link leads to a &quot;%1&quot; address, which the game&apos;s browser does not open itself:</source>
        <translation>Este enlace lleva a una dirección «%1», que el navegador del juego no abre por sí mismo:</translation>
    </message>
    <message>
        <source>%1

Open it with the program your desktop chooses for it?</source>
        <translation>%1

¿Abrirla con el programa que tu escritorio elija para ella?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Welcome to Quillbay</source>
        <translation>Bienvenido a Quillbay</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>Qué necesitas</translation>
    </message>
    <message>
        <source>The object of the game</source>
        <translation>El objetivo del juego</translation>
    </message>
    <message>
        <source>Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and every spin brings five results to mark them off with. Fill the card to win the sheet bonus and sail on to the next sheet.</source>
        <translation>Quillbay es un bingo para un jugador. Cada hoja es un cartón de 25 números, y cada tirada trae cinco resultados con los que marcarlos. Completa el cartón para ganar el bonus de hoja y navegar hacia la hoja siguiente.</translation>
    </message>
    <message>
        <source>Your spins are your lifeline: spins are used up as you play, good spins and full cards earn more, and the game ends when they run out. Survive as many sheets as you can by keeping spins in hand.</source>
        <translation>Tus tiradas son tu salvavidas: se gastan al jugar, las buenas tiradas y los cartones llenos te dan más, y la partida termina cuando se acaban. Aguanta tantas hojas como puedas guardando tiradas en reserva.</translation>
    </message>
    <message>
        <source>Starting a game</source>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <source>Choose New Game from the File menu, or press Ctrl+N. Every game begins with 20 spins.</source>
        <translation>Elige «Nueva partida» en el menú Archivo o pulsa Ctrl+N. Cada partida empieza con 20 tiradas.</translation>
    </message>
    <message>
        <source>Setting Sail</source>
        <translation>Zarpando</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Elegir jugador</translation>
    </message>
    <message>
        <source>How play runs</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>The 25 numbers of your card appear one by one. Then the five boxes under the card open, one a second, left to right. Each box shows a number for the column above it, or a symbol.</source>
        <translation>Los 25 números de tu cartón aparecen uno a uno. Después se abren las cinco casillas bajo el cartón, una por segundo, de izquierda a derecha. Cada casilla muestra un número para la columna de encima, o un símbolo.</translation>
    </message>
    <message>
        <source>When a box shows a number of your card, click it there to mark it off with a treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then click Press to Spin.</source>
        <translation>Cuando una casilla muestra un número de tu cartón, haz clic en él en el cartón para marcarlo con un cofre del tesoro: 200 puntos, 250 en una hoja bonus. Cinco cofres en una fila, una columna o una diagonal forman una línea: 1.000 puntos, 2.000 en una hoja bonus. Luego haz clic en «Tirar».</translation>
    </message>
    <message>
        <source>The Symbols</source>
        <translation>Los símbolos</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Comodín azul</translation>
    </message>
    <message>
        <source>Marks off any one number in the column above it.</source>
        <translation>Marca un número cualquiera de la columna de encima.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Comodín blanco</translation>
    </message>
    <message>
        <source>Click it to set it spinning, then click any number on the card to mark it off.</source>
        <translation>Haz clic en él para que gire y luego en cualquier número del cartón para marcarlo.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Adds 1,000 points to the sheet total, 1,500 on a bonus sheet.</source>
        <translation>Suma 1.000 puntos al total de la hoja, 1.500 en una hoja bonus.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>The third FREE of a sheet gives a free spin, and so does every one after it; each of them also marks off any one number in its column.</source>
        <translation>El tercer GRATIS de una hoja da una tirada gratis, y también cada uno de los siguientes; además, cada uno marca un número cualquiera de su columna.</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Calavera</translation>
    </message>
    <message>
        <source>Takes half of your sheet total. On a bonus sheet it may turn into a blue wild instead.</source>
        <translation>Te quita la mitad del total de la hoja. En una hoja bonus puede convertirse en un comodín azul.</translation>
    </message>
    <message>
        <source>Bonus Sheets and Spins</source>
        <translation>Hojas bonus y tiradas</translation>
    </message>
    <message>
        <source>Bonus sheets</source>
        <translation>Hojas bonus</translation>
    </message>
    <message>
        <source>Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus sheet, and it scores higher:</source>
        <translation>Una de cada dos hojas, la 2.ª, la 4.ª, la 6.ª y así sucesivamente, es una hoja bonus y puntúa más:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>A number marked off</source>
        <translation>Un número marcado</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>1,000</source>
        <translation>1.000</translation>
    </message>
    <message>
        <source>2,000</source>
        <translation>2.000</translation>
    </message>
    <message>
        <source>1,500</source>
        <translation>1.500</translation>
    </message>
    <message>
        <source>On a bonus sheet a skull may also turn into a blue wild.</source>
        <translation>En una hoja bonus, una calavera también puede convertirse en un comodín azul.</translation>
    </message>
    <message>
        <source>Spin bonus</source>
        <translation>Bonus de tirada</translation>
    </message>
    <message>
        <source>Mark off three or more numbers with one spin and you win extra spins:</source>
        <translation>Marca tres o más números en una sola tirada y ganarás tiradas extra:</translation>
    </message>
    <message>
        <source>Marked in one spin</source>
        <translation>Marcados en una tirada</translation>
    </message>
    <message>
        <source>Spins won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>5 numbers</source>
        <translation>5 números</translation>
    </message>
    <message>
        <source>4 numbers</source>
        <translation>4 números</translation>
    </message>
    <message>
        <source>3 numbers</source>
        <translation>3 números</translation>
    </message>
    <message>
        <source>A Full Card</source>
        <translation>Un cartón lleno</translation>
    </message>
    <message>
        <source>Sheet bonus</source>
        <translation>Bonus de hoja</translation>
    </message>
    <message>
        <source>Mark off all 25 numbers and the sheet is won. The chests flash, and the sheet bonus is paid by the spins you have in hand:</source>
        <translation>Marca los 25 números y habrás ganado la hoja. Los cofres parpadean y el bonus de hoja depende de las tiradas que te queden:</translation>
    </message>
    <message>
        <source>3 spins or more</source>
        <translation>3 tiradas o más</translation>
    </message>
    <message>
        <source>10,000</source>
        <translation>10.000</translation>
    </message>
    <message>
        <source>2 spins</source>
        <translation>2 tiradas</translation>
    </message>
    <message>
        <source>7,000</source>
        <translation>7.000</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 tirada</translation>
    </message>
    <message>
        <source>4,000</source>
        <translation>4.000</translation>
    </message>
    <message>
        <source>No spins</source>
        <translation>Ninguna tirada</translation>
    </message>
    <message>
        <source>Then 5 bonus spins are added to those in hand.</source>
        <translation>Después se suman 5 tiradas bonus a las que te quedan.</translation>
    </message>
    <message>
        <source>The next sheet</source>
        <translation>La hoja siguiente</translation>
    </message>
    <message>
        <source>A ship with the word Continue sails into the centre of the card. Click it to deal the next sheet: the sheet total goes into your player’s total, and the new card begins with a spin of its own, which uses one spin.</source>
        <translation>Un barco con la palabra «Seguir» navega hasta el centro del cartón. Haz clic en él para repartir la hoja siguiente: el total de la hoja pasa a tu total de jugador, y el nuevo cartón empieza con una tirada propia, que gasta una tirada.</translation>
    </message>
    <message>
        <source>The End of the Voyage</source>
        <translation>El fin de la travesía</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partida</translation>
    </message>
    <message>
        <source>With no spins left you may still spin, at no cost, and every symbol is then a blue wild. When no spin can save the card, the Game Over ship appears at the centre of the board: click it to end the game.</source>
        <translation>Sin tiradas puedes seguir tirando, gratis, y cada símbolo es entonces un comodín azul. Cuando ninguna tirada puede salvar el cartón, aparece el barco «Fin de partida» en el centro del tablero: haz clic en él para terminar la partida.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>A total that makes the top ten opens the high-score table with your name in it; click Continue to keep it. The best score of all stands in the Scoring Zone as the Highest Score.</source>
        <translation>Un total que entra entre los diez mejores abre la tabla de récords con tu nombre; haz clic en «Seguir» para guardarlo. La mejor puntuación de todas figura en el marcador como «Mejor puntuación».</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Un consejo</translation>
    </message>
    <message>
        <source>A spin is used up only when it showed a symbol or you marked off a number with it. A spin that brings you nothing costs nothing, so spin on!</source>
        <translation>Una tirada solo se gasta si mostró un símbolo o si marcaste un número con ella. Una tirada que no te da nada no cuesta nada, ¡así que sigue tirando!</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Before the six page numbers at the top of each help page.</extracomment>
        <translation>Página</translation>
    </message>
    <message>
        <source>card</source>
        <extracomment>Beside the card row of the help diagram.</extracomment>
        <translation>cartón</translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>Beside the reel row of the help diagram: the five boxes under the card.</extracomment>
        <translation>casillas</translation>
    </message>
    <message>
        <source>click 22 to
mark it off</source>
        <extracomment>Beside the help diagram, in two lines: the 22 in the card matches the 22 in its box.</extracomment>
        <translation>haz clic en 22
para marcarlo</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The help pages&apos; buttons; the arrows leave the word about 110 pixels.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The help window&apos;s close box, for a screen reader.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The New Game window asks who is playing. Type your name in the box, or open its list and pick one of the seven names used last, then click “Click here to Start”.</source>
        <translation>La ventana «Nueva partida» pregunta quién juega. Escribe tu nombre en el campo, o abre su lista y elige uno de los siete últimos nombres usados, y haz clic en «Empezar aquí».</translation>
    </message>
    <message>
        <source>A screen of at least 800 × 600 pixels, and a mouse or the keyboard: the arrows move a mark over the board, Space clicks, S spins and T tells the scores. A screen reader such as Orca reads every window and says what happens. Sound plays when the computer has it; the game plays the same without.</source>
        <translation>Una pantalla de al menos 800 × 600 píxeles, y un ratón o el teclado: las flechas mueven una marca por el tablero, Espacio hace clic, S tira y T dice los puntos. Un lector de pantalla como Orca lee cada ventana y dice lo que pasa. El sonido suena si el ordenador lo tiene; sin él se juega exactamente igual.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>With Wilds</source>
        <translation>Con comodines</translation>
    </message>
    <message>
        <source>“With Wilds” counts when any of the spin’s five boxes showed a symbol, a wild or any other.</source>
        <translation>«Con comodines» cuenta cuando alguna de las cinco casillas de la tirada mostró un símbolo, sea comodín u otro.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top Ten Treasure Hunters</source>
        <translation>Los diez mejores cazatesoros</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The high-score window&apos;s button that keeps the table and closes it.</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacío</translation>
    </message>
    <message>
        <source>High scores. Your total of %1 stands in place %2, Return saves it, Escape leaves it out</source>
        <translation>Récords. Tu total de %1 queda en el puesto %2, Intro lo guarda, Escape lo deja fuera</translation>
    </message>
    <message>
        <source>High scores. Return or Escape closes</source>
        <translation>Récords. Intro o Escape cierra la tabla</translation>
    </message>
    <message>
        <source>Your total is saved in place %1</source>
        <translation>Tu total queda guardado en el puesto %1</translation>
    </message>
    <message>
        <source>Your total is left out of the high scores</source>
        <translation>Tu total queda fuera de los récords</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Tarnwick Group</source>
        <translation>Grupo Tarnwick</translation>
    </message>
    <message>
        <source>Dunmore eBay Store</source>
        <translation>Tienda eBay de Dunmore</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Quillbay</translation>
    </message>
    <message>
        <source>in your web browser</source>
        <translation>en tu navegador web</translation>
    </message>
    <message>
        <source>in the web browser</source>
        <translation>en el navegador web del juego</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Sheet no.</source>
        <translation>Hoja n.º</translation>
    </message>
    <message>
        <source>Sheet Total</source>
        <translation>Total de la hoja</translation>
    </message>
    <message>
        <source>Player&apos;s Total</source>
        <translation>Total del jugador</translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Free Spins</source>
        <translation>Tiradas gratis</translation>
    </message>
    <message>
        <source>Spins Remaining</source>
        <translation>Tiradas restantes</translation>
    </message>
    <message>
        <source>Press to Spin</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Spins in Hand</source>
        <translation>Tiradas en reserva</translation>
    </message>
    <message>
        <source>Sheet Bonus</source>
        <translation>Bonus de hoja</translation>
    </message>
    <message>
        <source>10,000</source>
        <translation>10.000</translation>
    </message>
    <message>
        <source>7,000</source>
        <translation>7.000</translation>
    </message>
    <message>
        <source>4,000</source>
        <translation>4.000</translation>
    </message>
    <message>
        <source>2,000</source>
        <translation>2.000</translation>
    </message>
    <message>
        <source>+ 5 Bonus Spins</source>
        <translation>+ 5 tiradas bonus</translation>
    </message>
    <message>
        <source>Spin Bonus</source>
        <translation>Bonus de tirada</translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation>5 de una vez</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>4 de una vez</translation>
    </message>
    <message>
        <source>3 in a Row</source>
        <translation>3 de una vez</translation>
    </message>
    <message>
        <source>with Wilds</source>
        <translation>con comodines</translation>
    </message>
    <message>
        <source>Scoring Zone</source>
        <translation>Marcador</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The high scores</source>
        <translation>la tabla de récords</translation>
    </message>
    <message>
        <source>The web browser of Quillbay is not installed, so the Help menu&apos;s links cannot open their pages.</source>
        <translation>El navegador web de Quillbay no está instalado, así que los enlaces del menú Ayuda no pueden abrir sus páginas.</translation>
    </message>
    <message>
        <source>The player list</source>
        <translation>la lista de jugadores</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2: another copy of the game is saving. Try again in a moment.</source>
        <translation>No se pudo guardar %1 en %2: otra copia del juego está guardando. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2.</source>
        <extracomment>%1 names what failed (&quot;The high scores&quot;, &quot;The player list&quot;), %2 the file.</extracomment>
        <translation>No se pudo guardar %1 en %2.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Who Sails Today?</source>
        <translation>¿Quién zarpa hoy?</translation>
    </message>
    <message>
        <source>Type your name above,
or pick one from the list,
then click below to start.</source>
        <extracomment>Three short lines between the name box and the start button.</extracomment>
        <translation>Escribe tu nombre arriba
o elige uno de la lista,
y haz clic abajo para empezar.</translation>
    </message>
    <message>
        <source>Every voyage begins with 20 spins</source>
        <translation>Cada travesía empieza con 20 tiradas</translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Click here to Start</source>
        <translation>Empezar aquí</translation>
    </message>
    <message>
        <source>Type a name, or pick one of the last seven with Up and Down</source>
        <translation>Escribe un nombre o elige uno de los siete últimos con Arriba y Abajo</translation>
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
        <translation>¿Seguro que quieres salir de esta página? Puede que no se guarden los cambios que hiciste.</translation>
    </message>
</context>
<context>
    <name>RenderViewContextMenuQt</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Guardar página</translation>
    </message>
    <message>
        <source>View page source</source>
        <translation>Ver código fuente de la página</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste and match style</source>
        <translation>Pegar con el mismo estilo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Open link in new window</source>
        <translation>Abrir enlace en una ventana nueva</translation>
    </message>
    <message>
        <source>Open link in new tab</source>
        <translation>Abrir enlace en una pestaña nueva</translation>
    </message>
    <message>
        <source>Copy link address</source>
        <translation>Copiar dirección del enlace</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Guardar enlace</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy image address</source>
        <translation>Copiar dirección de la imagen</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Copy media address</source>
        <translation>Copiar dirección del archivo multimedia</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Mostrar controles</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Save media</source>
        <translation>Guardar archivo multimedia</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspeccionar</translation>
    </message>
</context>
<context>
    <name>SoundStream</name>
    <message>
        <source>Game sounds</source>
        <translation>Sonidos del juego</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Click here to set sail</source>
        <translation>Haz clic aquí para zarpar</translation>
    </message>
    <message>
        <source>or press any key</source>
        <translation>o pulsa cualquier tecla</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Calavera</translation>
    </message>
    <message>
        <source>Halves your sheet total. On a bonus sheet it may turn into a blue wild.</source>
        <translation>Reduce a la mitad el total de la hoja. En una hoja bonus puede volverse comodín azul.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Adds 1,000 to your sheet total, 1,500 on a bonus sheet.</source>
        <translation>Suma 1.000 al total de la hoja, 1.500 en una hoja bonus.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>From the third FREE of a sheet on, each adds a spin and marks any number in its column.</source>
        <translation>Desde el tercer GRATIS de una hoja, cada uno suma una tirada y marca un número de su columna.</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Comodín azul</translation>
    </message>
    <message>
        <source>Marks any one number in the column above it.</source>
        <translation>Marca un número cualquiera de la columna de encima.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Comodín blanco</translation>
    </message>
    <message>
        <source>Click it to take it up, then click any number on the card.</source>
        <translation>Haz clic en él para recogerlo y luego en cualquier número del cartón.</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Barco</translation>
    </message>
    <message>
        <source>Full card: click the ship in the centre for the next sheet. Game Over: click it to end.</source>
        <translation>Cartón lleno: haz clic en el barco del centro para la hoja siguiente. Fin de partida: haz clic en él para terminar.</translation>
    </message>
    <message>
        <source>Click a
symbol</source>
        <extracomment>Two lines over the splash&apos;s symbols; the line break goes where the words part.</extracomment>
        <translation>Haz clic en
un símbolo</translation>
    </message>
    <message>
        <source>Its rule will be written here.</source>
        <translation>Aquí aparecerá su regla.</translation>
    </message>
    <message>
        <source>Press any key to set sail, or the arrows to read the symbols</source>
        <translation>Pulsa cualquier tecla para zarpar, o las flechas para leer los símbolos</translation>
    </message>
    <message>
        <source>Skull, Money and Free symbols</source>
        <extracomment>The splash&apos;s two legend panels, for a screen reader.</extracomment>
        <translation>Símbolos Calavera, Dinero y Gratis</translation>
    </message>
    <message>
        <source>Blue Wild, White Wild and Ship symbols</source>
        <translation>Símbolos Comodín azul, Comodín blanco y Barco</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>T R E A S U R E   B I N G O</source>
        <extracomment>The game&apos;s kind under its name, spaced out a letter apart, words three spaces apart.</extracomment>
        <translation>B I N G O   D E L   T E S O R O</translation>
    </message>
</context>
<context>
    <name>WindowTitles</name>
    <message>
        <source>About</source>
        <translation>Acerca del juego</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
</context>
</TS>
