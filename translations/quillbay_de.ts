<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bingo slot for one player, on a pirate’s map, with a chest of gold for every number marked off and a ship to carry you from sheet to sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the makers of Tarnwick and Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read about our other games, join the Tarnwick Group, or visit the Dunmore eBay Store: every one of them is a click away in the Help menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbay 1.0 for the Linux desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© the makers of Quillbay. Free software under the GNU GPL, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fair winds and full cards!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>A button of the About window: more about the game, in the web browser.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button of the About window: closes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardPictures</name>
    <message>
        <source>Game Over</source>
        <extracomment>On the ribbon of the board&apos;s last ship, about 50 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>On the ribbon of the ship that deals the next sheet, about 50 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREE</source>
        <extracomment>The FREE symbol&apos;s word, in capitals; the help and the splash name it so too.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wild</source>
        <extracomment>At the heart of the blue wild, 22 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <extracomment>Stamped across a wild that has been used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Welcome to Quillbay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A screen of at least 800 × 600 pixels, a mouse and a sharp eye. Sound is played when the computer has it; the game plays just the same without.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbay is bingo for one player. Each sheet is a card of 25 numbers, and every spin brings five results to mark them off with. Fill the card to win the sheet bonus and sail on to the next sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your spins are your lifeline: spins are used up as you play, good spins and full cards earn more, and the game ends when they run out. Survive as many sheets as you can by keeping spins in hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose New Game from the File menu, or press Ctrl+N. Every game begins with 20 spins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosing a player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The New Game window asks who is playing. Type your name in the box, or open its list and pick one of the seven names used last, then click ǌlick here to Start”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How play runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 25 numbers of your card appear one by one. Then the five boxes under the card open, one a second, left to right. Each box shows a number for the column above it, or a symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a box shows a number of your card, click it there to mark it off with a treasure chest: 200 points, 250 on a bonus sheet. Five chests in a row, a column or a diagonal make a line: 1,000 points, 2,000 on a bonus sheet. Then click Press to Spin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks off any one number in the column above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click it to set it spinning, then click any number on the card to mark it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds 1,000 points to the sheet total, 1,500 on a bonus sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third FREE of a sheet gives a free spin, and so does every one after it; each of them also marks off any one number in its column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes half of your sheet total. On a bonus sheet it may turn into a blue wild instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus Sheets and Spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every second sheet of a game, the 2nd, 4th, 6th and so on, is a bonus sheet, and it scores higher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number marked off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a bonus sheet a skull may also turn into a blue wild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark off three or more numbers with one spin and you win extra spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked in one spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“With a symbol” counts when any of the spin’s five boxes showed a symbol, wild or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Full Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark off all 25 numbers and the sheet is won. The chests flash, and the sheet bonus is paid by the spins you have in hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 spins or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then 5 bonus spins are added to those in hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ship with the word Continue sails into the centre of the card. Click it to deal the next sheet: the sheet total goes into your player’s total, and the new card begins with a spin of its own, which uses one spin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The End of the Voyage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With no spins left you may still spin, at no cost, and every symbol is then a blue wild. When no spin can save the card, the Game Over ship appears at the centre of the board: click it to end the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A total that makes the top ten opens the high-score table with your name in it; click Continue to keep it. The best score of all stands in the Scoring Zone as the Highest Score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spin is used up only when it showed a symbol or you marked off a number with it. A spin that brings you nothing costs nothing, so spin on!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <extracomment>Before the six page numbers at the top of each help page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card</source>
        <extracomment>Beside the card row of the help diagram.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>Beside the reel row of the help diagram: the five boxes under the card.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>click 22 to
mark it off</source>
        <extracomment>Beside the help diagram, in two lines: the 22 in the card matches the 22 in its box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The help pages&apos; buttons; the arrows leave the word about 110 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Top Ten Treasure Hunters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The high-score window&apos;s button that keeps the table and closes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Map</name>
    <message>
        <source>Sheet no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to Spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins in Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ 5 Bonus Spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spin Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 in a Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with Wilds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGame</name>
    <message>
        <source>Who Sails Today?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your name above,
or pick one from the list,
then click below to start.</source>
        <extracomment>Three short lines between the name box and the start button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every voyage begins with 20 spins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Click here to set sail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or press any key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halves your sheet total. On a bonus sheet it may turn into a blue wild.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds 1,000 to your sheet total, 1,500 on a bonus sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the third FREE of a sheet on, each adds a spin and marks any number in its column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Wild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks any one number in the column above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Wild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click it to take it up, then click any number on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full card: click the ship in the centre for the next sheet. Game Over: click it to end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a
symbol</source>
        <extracomment>Two lines over the splash&apos;s symbols; the line break goes where the words part.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its rule will be written here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>T R E A S U R E   B I N G O</source>
        <extracomment>The game&apos;s kind under its name, spaced out a letter apart, words three spaces apart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
