<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>A bingo slot for one player, on a pirate’s map, with a chest of gold for every number marked off and a ship to carry you from sheet to sheet.</source>
        <translation>Ein Bingo-Automat für eine Person, auf einer Piratenkarte, mit einer Truhe voll Gold für jede markierte Zahl und einem Schiff, das dich von Blatt zu Blatt trägt.</translation>
    </message>
    <message>
        <source>From the makers of Tarnwick and Velmora.</source>
        <translation>Vom Team hinter Tarnwick und Velmora.</translation>
    </message>
    <message>
        <source>Read about our other games, join the Tarnwick Group, or visit the Dunmore eBay Store: every one of them is a click away in the Help menu.</source>
        <translation>Entdecke unsere anderen Spiele, tritt der Tarnwick-Gruppe bei oder besuche den Dunmore-eBay-Shop: Alles ist im Menü Hilfe nur einen Klick entfernt.</translation>
    </message>
    <message>
        <source>Quillbay 1.0 for the Linux desktop.</source>
        <translation>Quillbay 1.0 für den Linux-Desktop.</translation>
    </message>
    <message>
        <source>© the makers of Quillbay. Free software under the GNU GPL, version 3 or later.</source>
        <translation>© das Quillbay-Team. Freie Software unter der GNU GPL, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Fair winds and full cards!</source>
        <translation>Guten Wind und volle Karten!</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>A button of the About window: more about the game, in the web browser.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button of the About window: closes it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>„Über das Spiel“ schließen</translation>
    </message>
</context>
<context>
    <name>BoardNames</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not open yet</source>
        <translation>noch nicht offen</translation>
    </message>
    <message>
        <source>daubed</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>Continue ship</source>
        <translation>Weiter-Schiff</translation>
    </message>
    <message>
        <source>Game Over ship</source>
        <translation>Spielende-Schiff</translation>
    </message>
    <message>
        <source>skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>FREI</translation>
    </message>
    <message>
        <source>MONEY</source>
        <translation>GELD</translation>
    </message>
    <message>
        <source>blue wild</source>
        <translation>blauer Joker</translation>
    </message>
    <message>
        <source>white wild</source>
        <translation>weißer Joker</translation>
    </message>
    <message>
        <source>white wild, taken up</source>
        <translation>weißer Joker, aufgenommen</translation>
    </message>
    <message>
        <source>used blue wild</source>
        <translation>benutzter blauer Joker</translation>
    </message>
    <message>
        <source>used white wild</source>
        <translation>benutzter weißer Joker</translation>
    </message>
    <message>
        <source>box %1 under the card</source>
        <translation>Feld %1 unter der Karte</translation>
    </message>
    <message>
        <source>card, row %1, column %2</source>
        <translation>Karte, Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>BoardNarration</name>
    <message>
        <source>the Continue ship waits in the centre cell, click it first</source>
        <translation>das Weiter-Schiff wartet im mittleren Feld, klick es zuerst an</translation>
    </message>
    <message>
        <source>the Game Over ship waits in the centre cell, click it to end the game</source>
        <translation>das Spielende-Schiff wartet im mittleren Feld, klick es an, um das Spiel zu beenden</translation>
    </message>
    <message>
        <source>no game is running, Ctrl N starts one</source>
        <translation>kein Spiel läuft, Strg N startet eines</translation>
    </message>
    <message>
        <source>wait, a line is being shown</source>
        <translation>warte, eine Reihe wird gezeigt</translation>
    </message>
    <message>
        <source>the mark is shown, the arrows now move it</source>
        <translation>die Markierung ist zu sehen, die Pfeiltasten bewegen sie jetzt</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the diagonal from top left</source>
        <translation>die Diagonale von oben links</translation>
    </message>
    <message>
        <source>the diagonal from bottom left</source>
        <translation>die Diagonale von unten links</translation>
    </message>
    <message>
        <source>a skull halves the sheet total</source>
        <translation>ein Totenkopf halbiert die Blattsumme</translation>
    </message>
    <message>
        <source>the third FREE of a sheet and every one after it gives a free spin and marks any number in its column</source>
        <translation>das dritte FREI eines Blatts und jedes weitere bringt eine Freidrehung und markiert eine beliebige Zahl seiner Spalte</translation>
    </message>
    <message>
        <source>MONEY adds %1 points, %2 on a bonus sheet</source>
        <translation>GELD bringt %1 Punkte, %2 auf einem Bonusblatt</translation>
    </message>
    <message>
        <source>a blue wild marks any number in its column</source>
        <translation>ein blauer Joker markiert eine beliebige Zahl seiner Spalte</translation>
    </message>
    <message>
        <source>click a white wild to take it up, then click any number on the card</source>
        <translation>klick einen weißen Joker an, um ihn aufzunehmen, dann eine beliebige Zahl der Karte</translation>
    </message>
    <message>
        <source>%1 daubed with the white wild</source>
        <translation>%1 mit dem weißen Joker markiert</translation>
    </message>
    <message>
        <source>%1 daubed with the blue wild</source>
        <translation>%1 mit dem blauen Joker markiert</translation>
    </message>
    <message>
        <source>%1 daubed with FREE</source>
        <translation>%1 mit FREI markiert</translation>
    </message>
    <message>
        <source>%1 daubed</source>
        <translation>%1 markiert</translation>
    </message>
    <message>
        <source>FREE spin</source>
        <translation>Freidrehung</translation>
    </message>
    <message>
        <source>sheet %1, a bonus sheet</source>
        <translation>Blatt %1, ein Bonusblatt</translation>
    </message>
    <message>
        <source>sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
    <message numerus="yes">
        <source>%n spins won</source>
        <translation>
            <numerusform>%n Drehung gewonnen</numerusform>
            <numerusform>%n Drehungen gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>white wild taken up, click any number on the card</source>
        <translation>weißer Joker aufgenommen, klick eine beliebige Zahl der Karte an</translation>
    </message>
    <message>
        <source>line, %1, %2 points</source>
        <translation>Reihe, %1, %2 Punkte</translation>
    </message>
    <message>
        <source>full card</source>
        <translation>volle Karte</translation>
    </message>
    <message>
        <source>sheet bonus %1 points and %2 spins. The Continue ship is in the centre cell, click it for the next sheet</source>
        <translation>Blattbonus %1 Punkte und %2 Drehungen. Das Weiter-Schiff steht im mittleren Feld, klick es an für das nächste Blatt</translation>
    </message>
    <message>
        <source>game over. The Game Over ship is in the centre cell, click it to end the game</source>
        <translation>Spielende. Das Spielende-Schiff steht im mittleren Feld, klick es an, um das Spiel zu beenden</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1, a high score</source>
        <translation>das Spiel ist zu Ende mit einer Gesamtsumme von %1, ein Platz in der Bestenliste</translation>
    </message>
    <message>
        <source>the game has ended with a player&apos;s total of %1</source>
        <translation>das Spiel ist zu Ende mit einer Gesamtsumme von %1</translation>
    </message>
    <message>
        <source>box %1, %2</source>
        <translation>Feld %1, %2</translation>
    </message>
    <message>
        <source>on the card in row %1</source>
        <translation>auf der Karte in Zeile %1</translation>
    </message>
    <message>
        <source>already daubed on the card</source>
        <translation>auf der Karte schon markiert</translation>
    </message>
    <message>
        <source>not on the card</source>
        <translation>nicht auf der Karte</translation>
    </message>
    <message>
        <source>Spins Remaining %1, Sheet Total %2, Player&apos;s Total %3, Highest Score %4, Sheet no. %5, FREE symbols %6 of %7</source>
        <translation>Drehungen übrig %1, Blattsumme %2, Gesamtsumme %3, Höchste Punktzahl %4, Blatt Nr. %5, FREI-Symbole %6 von %7</translation>
    </message>
    <message>
        <source>counts the FREE symbols of this sheet towards three, the third and every one after it gives a free spin</source>
        <translation>zählt die FREI-Symbole dieses Blatts bis drei, das dritte und jedes weitere bringt eine Freidrehung</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Auf Wiedersehen</translation>
    </message>
    <message>
        <source>FREE %1</source>
        <translation>FREI %1</translation>
    </message>
    <message>
        <source>already daubed</source>
        <translation>schon markiert</translation>
    </message>
    <message>
        <source>miss</source>
        <extracomment>A reel box&apos;s number that is not on the card, once the player has heard &quot;not on the card&quot; in full: one short word.</extracomment>
        <translation>daneben</translation>
    </message>
    <message>
        <source>blue wild</source>
        <extracomment>A reel box&apos;s blue wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>blauer Joker</translation>
    </message>
    <message>
        <source>white wild</source>
        <extracomment>A reel box&apos;s white wild once its rule has been heard: as short as stays clear.</extracomment>
        <translation>weißer Joker</translation>
    </message>
    <message>
        <source>now a blue wild</source>
        <translation>jetzt ein blauer Joker</translation>
    </message>
</context>
<context>
    <name>BoardPictures</name>
    <message>
        <source>Game Over</source>
        <extracomment>On the ribbon of the board&apos;s last ship, about 50 pixels wide.</extracomment>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>On the ribbon of the ship that deals the next sheet, about 50 pixels wide.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The FREE symbol&apos;s word, in capitals; the help and the splash name it so too.</extracomment>
        <translation>FREI</translation>
    </message>
    <message>
        <source>Wild</source>
        <extracomment>At the heart of both wilds, 22 pixels wide; a longer word goes on a ribbon 50 pixels wide.</extracomment>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>Stamped across a wild that has been used.</extracomment>
        <translation>Benutzt</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Quillbay Web Browser</source>
        <translation>Quillbay-Webbrowser</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Quillbay is a bingo slot game for one player on a pirate&apos;s treasure map.
It takes no other arguments; quillbay(6) tells its keys and files.</source>
        <translation>Quillbay ist ein Bingo-Automatenspiel für eine Person auf einer Schatzkarte der Piraten.
Weitere Argumente gibt es nicht; quillbay(6) beschreibt die Tasten und Dateien.</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos; (see quillbay --help)</source>
        <extracomment>%1 is the argument as typed.</extracomment>
        <translation>unbekanntes Argument „%1“ (siehe quillbay --help)</translation>
    </message>
</context>
<context>
    <name>DeadLinkPage</name>
    <message>
        <source>No computer called %1 could be found. The address may be mistyped, or this computer may be offline.</source>
        <translation>Kein Rechner namens %1 wurde gefunden. Vielleicht ist die Adresse falsch geschrieben, oder dieser Rechner ist offline.</translation>
    </message>
    <message>
        <source>This computer is not connected to a network.</source>
        <translation>Dieser Rechner ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>The computer at %1 did not answer. It may be down for a while, or this computer may be offline.</source>
        <translation>Der Rechner unter %1 hat nicht geantwortet. Vielleicht ist er gerade nicht erreichbar, oder dieser Rechner ist offline.</translation>
    </message>
    <message>
        <source>The computer at %1 could not prove that it is the one named in the address, so the page was not opened.</source>
        <translation>Der Rechner unter %1 konnte nicht nachweisen, dass er der in der Adresse genannte ist; die Seite wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>The computer at %1 answered, but with an error (%2) instead of the page.</source>
        <translation>Der Rechner unter %1 hat geantwortet, aber mit einem Fehler (%2) statt der Seite.</translation>
    </message>
    <message>
        <source>The page could not be loaded (error %1).</source>
        <translation>Die Seite konnte nicht geladen werden (Fehler %1).</translation>
    </message>
    <message>
        <source>Page not opened</source>
        <translation>Seite nicht geöffnet</translation>
    </message>
    <message>
        <source>This page could not be opened</source>
        <translation>Diese Seite konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Alt+Left or Back returns to the page before, Alt+Home or Home opens the home page, and Escape closes the browser.</source>
        <translation>Alt+Links oder „Zurück“ führt zur vorigen Seite, Alt+Pos1 oder „Startseite“ öffnet die Startseite, und Esc schließt den Browser.</translation>
    </message>
</context>
<context>
    <name>ForeignAddressPrompt</name>
    <message>
        <source>This link leads to a &quot;%1&quot; address, which the game&apos;s browser does not open itself:</source>
        <translation>Dieser Link führt zu einer „%1“-Adresse, die der Browser des Spiels nicht selbst öffnet:</translation>
    </message>
    <message>
        <source>%1

Open it with the program your desktop chooses for it?</source>
        <translation>%1

Mit dem Programm öffnen, das dein Desktop dafür wählt?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Welcome to Quillbay</source>
        <translation>Willkommen bei Quillbay</translation>
    </message>
    <message>
        <source>What you need</source>
        <translation>Was du brauchst</translation>
    </message>
    <message>
        <source>The object of the game</source>
        <translation>Das Ziel des Spiels</translation>
    </message>
    <message>
        <source>Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and every spin brings five results to mark them off with. Fill the card to win the sheet bonus and sail on to the next sheet.</source>
        <translation>Quillbay ist Bingo für eine Person. Jedes Blatt ist eine Karte mit 25 Zahlen, und jede Drehung bringt fünf Ergebnisse, mit denen du sie markierst. Füll die Karte, um den Blattbonus zu gewinnen und zum nächsten Blatt weiterzusegeln.</translation>
    </message>
    <message>
        <source>Your spins are your lifeline: spins are used up as you play, good spins and full cards earn more, and the game ends when they run out. Survive as many sheets as you can by keeping spins in hand.</source>
        <translation>Deine Drehungen sind deine Rettungsleine: Beim Spielen werden sie verbraucht, gute Drehungen und volle Karten bringen neue, und wenn keine mehr übrig sind, endet das Spiel. Halte Drehungen in der Hand und überstehe so viele Blätter wie möglich.</translation>
    </message>
    <message>
        <source>Starting a game</source>
        <translation>Ein Spiel beginnen</translation>
    </message>
    <message>
        <source>Choose New Game from the File menu, or press Ctrl+N. Every game begins with 20 spins.</source>
        <translation>Wähle im Menü Datei „Neues Spiel“ oder drücke Strg+N. Jedes Spiel beginnt mit 20 Drehungen.</translation>
    </message>
    <message>
        <source>Setting Sail</source>
        <translation>Leinen los</translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>How play runs</source>
        <translation>So läuft das Spiel</translation>
    </message>
    <message>
        <source>The 25 numbers of your card appear one by one. Then the five boxes under the card open, one a second, left to right. Each box shows a number for the column above it, or a symbol.</source>
        <translation>Die 25 Zahlen deiner Karte erscheinen eine nach der anderen. Dann öffnen sich die fünf Kästchen unter der Karte, eines pro Sekunde, von links nach rechts. Jedes Kästchen zeigt eine Zahl für die Spalte darüber oder ein Symbol.</translation>
    </message>
    <message>
        <source>When a box shows a number of your card, click it there to mark it off with a treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then click Press to Spin.</source>
        <translation>Zeigt ein Kästchen eine Zahl deiner Karte, klick sie dort an, um sie mit einer Schatztruhe zu markieren: 200 Punkte, 250 auf einem Bonusblatt. Fünf Truhen in einer Zeile, Spalte oder Diagonale ergeben eine Reihe: 1.000 Punkte, 2.000 auf einem Bonusblatt. Dann klick auf „Jetzt drehen“.</translation>
    </message>
    <message>
        <source>The Symbols</source>
        <translation>Die Symbole</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Blauer Joker</translation>
    </message>
    <message>
        <source>Marks off any one number in the column above it.</source>
        <translation>Markiert eine beliebige Zahl in der Spalte darüber.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Weißer Joker</translation>
    </message>
    <message>
        <source>Click it to set it spinning, then click any number on the card to mark it off.</source>
        <translation>Klick ihn an, damit er sich dreht, dann klick eine beliebige Zahl der Karte an, um sie zu markieren.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Adds 1,000 points to the sheet total, 1,500 on a bonus sheet.</source>
        <translation>Bringt 1.000 Punkte zur Blattsumme, 1.500 auf einem Bonusblatt.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>The third FREE of a sheet gives a free spin, and so does every one after it; each of them also marks off any one number in its column.</source>
        <translation>Das dritte FREI eines Blattes bringt eine Freidrehung, und jedes weitere ebenso; jedes davon markiert außerdem eine beliebige Zahl in seiner Spalte.</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Takes half of your sheet total. On a bonus sheet it may turn into a blue wild instead.</source>
        <translation>Nimmt dir die Hälfte der Blattsumme. Auf einem Bonusblatt kann er stattdessen zum blauen Joker werden.</translation>
    </message>
    <message>
        <source>Bonus Sheets and Spins</source>
        <translation>Bonusblätter und Drehungen</translation>
    </message>
    <message>
        <source>Bonus sheets</source>
        <translation>Bonusblätter</translation>
    </message>
    <message>
        <source>Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus sheet, and it scores higher:</source>
        <translation>Jedes zweite Blatt eines Spiels, also das 2., 4., 6. und so weiter, ist ein Bonusblatt und zählt mehr:</translation>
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
        <translation>Eine markierte Zahl</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Eine Reihe</translation>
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
        <translation>Auf einem Bonusblatt kann ein Totenkopf auch zum blauen Joker werden.</translation>
    </message>
    <message>
        <source>Spin bonus</source>
        <translation>Drehbonus</translation>
    </message>
    <message>
        <source>Mark off three or more numbers with one spin and you win extra spins:</source>
        <translation>Markierst du mit einer Drehung drei oder mehr Zahlen, gewinnst du Extradrehungen:</translation>
    </message>
    <message>
        <source>Marked in one spin</source>
        <translation>In einer Drehung markiert</translation>
    </message>
    <message>
        <source>Spins won</source>
        <translation>Extradrehungen</translation>
    </message>
    <message>
        <source>5 numbers</source>
        <translation>5 Zahlen</translation>
    </message>
    <message>
        <source>4 numbers</source>
        <translation>4 Zahlen</translation>
    </message>
    <message>
        <source>3 numbers</source>
        <translation>3 Zahlen</translation>
    </message>
    <message>
        <source>A Full Card</source>
        <translation>Eine volle Karte</translation>
    </message>
    <message>
        <source>Sheet bonus</source>
        <translation>Blattbonus</translation>
    </message>
    <message>
        <source>Mark off all 25 numbers and the sheet is won. The chests flash, and the sheet bonus is paid by the spins you have in hand:</source>
        <translation>Markiere alle 25 Zahlen, und das Blatt ist gewonnen. Die Truhen blinken, und der Blattbonus richtet sich nach den Drehungen, die du noch in der Hand hast:</translation>
    </message>
    <message>
        <source>3 spins or more</source>
        <translation>3 Drehungen oder mehr</translation>
    </message>
    <message>
        <source>10,000</source>
        <translation>10.000</translation>
    </message>
    <message>
        <source>2 spins</source>
        <translation>2 Drehungen</translation>
    </message>
    <message>
        <source>7,000</source>
        <translation>7.000</translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation>1 Drehung</translation>
    </message>
    <message>
        <source>4,000</source>
        <translation>4.000</translation>
    </message>
    <message>
        <source>No spins</source>
        <translation>Keine Drehung</translation>
    </message>
    <message>
        <source>Then 5 bonus spins are added to those in hand.</source>
        <translation>Danach kommen 5 Bonusdrehungen zu denen in deiner Hand hinzu.</translation>
    </message>
    <message>
        <source>The next sheet</source>
        <translation>Das nächste Blatt</translation>
    </message>
    <message>
        <source>A ship with the word Continue sails into the centre of the card. Click it to deal the next sheet: the sheet total goes into your player’s total, and the new card begins with a spin of its own, which uses one spin.</source>
        <translation>Ein Schiff mit dem Wort „Weiter“ segelt in die Mitte der Karte. Klick es an, um das nächste Blatt auszuteilen: Die Blattsumme wandert in deine Gesamtsumme, und die neue Karte beginnt mit einer eigenen Drehung, die eine Drehung verbraucht.</translation>
    </message>
    <message>
        <source>The End of the Voyage</source>
        <translation>Das Ende der Reise</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>With no spins left you may still spin, at no cost, and every symbol is then a blue wild. When no spin can save the card, the Game Over ship appears at the centre of the board: click it to end the game.</source>
        <translation>Ohne Drehungen darfst du trotzdem weiterdrehen, kostenlos, und jedes Symbol ist dann ein blauer Joker. Kann keine Drehung die Karte mehr retten, erscheint das Spielende-Schiff in der Mitte des Spielfelds: Klick es an, um das Spiel zu beenden.</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>A total that makes the top ten opens the high-score table with your name in it; click Continue to keep it. The best score of all stands in the Scoring Zone as the Highest Score.</source>
        <translation>Eine Summe, die unter die besten zehn kommt, öffnet die Bestenliste mit deinem Namen darin; klick auf „Weiter“, um sie zu behalten. Die beste Punktzahl von allen steht im Punktestand als „Höchste Punktzahl“.</translation>
    </message>
    <message>
        <source>A hint</source>
        <translation>Ein Tipp</translation>
    </message>
    <message>
        <source>A spin is used up only when it showed a symbol or you marked off a number with it. A spin that brings you nothing costs nothing, so spin on!</source>
        <translation>Eine Drehung wird nur verbraucht, wenn sie ein Symbol zeigte oder du mit ihr eine Zahl markiert hast. Eine Drehung, die dir nichts bringt, kostet nichts, also dreh weiter!</translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Before the six page numbers at the top of each help page.</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>card</source>
        <extracomment>Beside the card row of the help diagram.</extracomment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>Beside the reel row of the help diagram: the five boxes under the card.</extracomment>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>click 22 to
mark it off</source>
        <extracomment>Beside the help diagram, in two lines: the 22 in the card matches the 22 in its box.</extracomment>
        <translation>22 anklicken
markiert sie</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The help pages&apos; buttons; the arrows leave the word about 110 pixels.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The help window&apos;s close box, for a screen reader.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The New Game window asks who is playing. Type your name in the box, or open its list and pick one of the seven names used last, then click “Click here to Start”.</source>
        <translation>Das Fenster „Neues Spiel“ fragt, wer spielt. Tipp deinen Namen in das Feld oder öffne seine Liste und wähle einen der sieben zuletzt benutzten Namen, dann klick auf „Hier starten“.</translation>
    </message>
    <message>
        <source>A screen of at least 800 × 600 pixels, and a mouse or the keyboard: the arrows move a mark over the board, Space clicks, S spins and T tells the scores. A screen reader such as Orca reads every window and says what happens. Sound plays when the computer has it; the game plays the same without.</source>
        <translation>Einen Bildschirm mit mindestens 800 × 600 Pixeln und eine Maus oder die Tastatur: Die Pfeiltasten bewegen eine Marke über das Spielfeld, die Leertaste klickt, S dreht und T sagt den Punktestand. Ein Bildschirmleser wie Orca liest jedes Fenster vor und sagt, was geschieht. Ton gibt es, wenn der Rechner ihn hat; ohne spielt sich das Spiel genauso.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>With Wilds</source>
        <translation>Mit Jokern</translation>
    </message>
    <message>
        <source>“With Wilds” counts when any of the spin’s five boxes showed a symbol, a wild or any other.</source>
        <translation>„Mit Jokern“ gilt, wenn eines der fünf Kästchen der Drehung ein Symbol zeigte, einen Joker oder ein anderes.</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top Ten Treasure Hunters</source>
        <translation>Die zehn besten Beutezüge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The high-score window&apos;s button that keeps the table and closes it.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>High scores. Your total of %1 stands in place %2, Return saves it, Escape leaves it out</source>
        <translation>Bestenliste. Deine Summe von %1 steht auf Platz %2, die Eingabetaste speichert sie, Esc verwirft sie</translation>
    </message>
    <message>
        <source>High scores. Return or Escape closes</source>
        <translation>Bestenliste. Eingabetaste oder Esc schließt sie</translation>
    </message>
    <message>
        <source>Your total is saved in place %1</source>
        <translation>Deine Summe steht jetzt auf Platz %1</translation>
    </message>
    <message>
        <source>Your total is left out of the high scores</source>
        <translation>Deine Summe kommt nicht in die Bestenliste</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Tarnwick Group</source>
        <translation>Tarnwick-Gruppe</translation>
    </message>
    <message>
        <source>Dunmore eBay Store</source>
        <translation>Dunmore-eBay-Shop</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quillbay</translation>
    </message>
    <message>
        <source>in your web browser</source>
        <translation>in deinem Webbrowser</translation>
    </message>
    <message>
        <source>in the web browser</source>
        <translation>im Webbrowser des Spiels</translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Sheet no.</source>
        <translation>Blatt Nr.</translation>
    </message>
    <message>
        <source>Sheet Total</source>
        <translation>Blattsumme</translation>
    </message>
    <message>
        <source>Player&apos;s Total</source>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation>Höchste Punktzahl</translation>
    </message>
    <message>
        <source>Free Spins</source>
        <translation>Freidrehungen</translation>
    </message>
    <message>
        <source>Spins Remaining</source>
        <translation>Drehungen übrig</translation>
    </message>
    <message>
        <source>Press to Spin</source>
        <translation>Jetzt drehen</translation>
    </message>
    <message>
        <source>Spins in Hand</source>
        <translation>Drehungen in der Hand</translation>
    </message>
    <message>
        <source>Sheet Bonus</source>
        <translation>Blattbonus</translation>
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
        <translation>+ 5 Bonusdrehungen</translation>
    </message>
    <message>
        <source>Spin Bonus</source>
        <translation>Drehbonus</translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation>5 auf einmal</translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation>4 auf einmal</translation>
    </message>
    <message>
        <source>3 in a Row</source>
        <translation>3 auf einmal</translation>
    </message>
    <message>
        <source>with Wilds</source>
        <translation>mit Jokern</translation>
    </message>
    <message>
        <source>Scoring Zone</source>
        <translation>Punktestand</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The high scores</source>
        <translation>Die Bestenliste</translation>
    </message>
    <message>
        <source>The web browser of Quillbay is not installed, so the Help menu&apos;s links cannot open their pages.</source>
        <translation>Der Webbrowser von Quillbay ist nicht installiert, daher können die Verweise im Menü Hilfe ihre Seiten nicht öffnen.</translation>
    </message>
    <message>
        <source>The player list</source>
        <translation>Die Namensliste</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2: another copy of the game is saving. Try again in a moment.</source>
        <translation>%1 konnte nicht in %2 gespeichert werden: Eine andere Kopie des Spiels speichert gerade. Versuch es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 could not be saved to %2.</source>
        <extracomment>%1 names what failed (&quot;The high scores&quot;, &quot;The player list&quot;), %2 the file.</extracomment>
        <translation>%1 konnte nicht in %2 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Who Sails Today?</source>
        <translation>Wer segelt heute?</translation>
    </message>
    <message>
        <source>Type your name above,
or pick one from the list,
then click below to start.</source>
        <extracomment>Three short lines between the name box and the start button.</extracomment>
        <translation>Tipp oben deinen Namen ein
oder wähle einen aus der Liste,
dann klick unten auf „Hier starten“.</translation>
    </message>
    <message>
        <source>Every voyage begins with 20 spins</source>
        <translation>Jede Reise beginnt mit 20 Drehungen</translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Click here to Start</source>
        <translation>Hier starten</translation>
    </message>
    <message>
        <source>Type a name, or pick one of the last seven with Up and Down</source>
        <translation>Gib einen Namen ein oder wähle mit Auf und Ab einen der letzten sieben</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>Möchtest du diese Seite wirklich verlassen? Deine Änderungen gehen vielleicht verloren.</translation>
    </message>
</context>
<context>
    <name>RenderViewContextMenuQt</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>View page source</source>
        <translation>Quelltext der Seite anzeigen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste and match style</source>
        <translation>Einfügen und Stil anpassen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Open link in new window</source>
        <translation>Link in neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Open link in new tab</source>
        <translation>Link in neuem Tab öffnen</translation>
    </message>
    <message>
        <source>Copy link address</source>
        <translation>Adresse des Links kopieren</translation>
    </message>
    <message>
        <source>Save link</source>
        <translation>Link speichern</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy image address</source>
        <translation>Adresse des Bildes kopieren</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Copy media address</source>
        <translation>Adresse der Medien kopieren</translation>
    </message>
    <message>
        <source>Show controls</source>
        <translation>Steuerelemente anzeigen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Dauerschleife</translation>
    </message>
    <message>
        <source>Save media</source>
        <translation>Medien speichern</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Untersuchen</translation>
    </message>
</context>
<context>
    <name>SoundStream</name>
    <message>
        <source>Game sounds</source>
        <translation>Spielklänge</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Click here to set sail</source>
        <translation>Hier klicken und Segel setzen</translation>
    </message>
    <message>
        <source>or press any key</source>
        <translation>oder eine beliebige Taste drücken</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Halves your sheet total. On a bonus sheet it may turn into a blue wild.</source>
        <translation>Halbiert deine Blattsumme. Auf einem Bonusblatt kann er zum blauen Joker werden.</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Adds 1,000 to your sheet total, 1,500 on a bonus sheet.</source>
        <translation>Bringt 1.000 zur Blattsumme, 1.500 auf einem Bonusblatt.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>From the third FREE of a sheet on, each adds a spin and marks any number in its column.</source>
        <translation>Ab dem dritten FREI eines Blattes bringt jedes eine Drehung und markiert eine Zahl seiner Spalte.</translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation>Blauer Joker</translation>
    </message>
    <message>
        <source>Marks any one number in the column above it.</source>
        <translation>Markiert eine beliebige Zahl in der Spalte darüber.</translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation>Weißer Joker</translation>
    </message>
    <message>
        <source>Click it to take it up, then click any number on the card.</source>
        <translation>Klick ihn an, um ihn aufzunehmen, dann klick eine beliebige Zahl der Karte an.</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>Full card: click the ship in the centre for the next sheet. Game Over: click it to end.</source>
        <translation>Volle Karte: Klick das Schiff in der Mitte für das nächste Blatt. Spielende: Klick es zum Beenden.</translation>
    </message>
    <message>
        <source>Click a
symbol</source>
        <extracomment>Two lines over the splash&apos;s symbols; the line break goes where the words part.</extracomment>
        <translation>Klick ein
Symbol an</translation>
    </message>
    <message>
        <source>Its rule will be written here.</source>
        <translation>Hier steht dann seine Regel.</translation>
    </message>
    <message>
        <source>Press any key to set sail, or the arrows to read the symbols</source>
        <translation>Drück eine beliebige Taste, um die Segel zu setzen, oder die Pfeiltasten, um die Symbole zu lesen</translation>
    </message>
    <message>
        <source>Skull, Money and Free symbols</source>
        <extracomment>The splash&apos;s two legend panels, for a screen reader.</extracomment>
        <translation>Symbole Totenkopf, Geld und Frei</translation>
    </message>
    <message>
        <source>Blue Wild, White Wild and Ship symbols</source>
        <translation>Symbole Blauer Joker, Weißer Joker und Schiff</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>T R E A S U R E   B I N G O</source>
        <extracomment>The game&apos;s kind under its name, spaced out a letter apart, words three spaces apart.</extracomment>
        <translation>S C H A T Z - B I N G O</translation>
    </message>
</context>
<context>
    <name>WindowTitles</name>
    <message>
        <source>About</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
</TS>
