/*
 * Takes the place of the main window in tests of the secondary windows: the getters hand back
 * public fields that a test sets beforehand, and the other calls write to those fields, where the
 * test reads them afterwards.
 */
#pragma once

#include "main_window_link.h"
#include "ship.h"

#include <QStringList>

// Stands in for Form1 and records what the secondary windows do to it.
struct FakeMainWindow : quillbay::MainWindowLink {
    QPoint Position{100, 80};
    quillbay::ShipState Ship = quillbay::ShipState::Playing;
    std::int32_t ptotal = 0;
    QString caption = QStringLiteral("Quillbay");
    int newGameDealStarts = 0;
    QString CurrentPlayer;
    QStringList said;

    QPoint position() const override { return Position; }
    quillbay::ShipState ship() const override { return Ship; }
    // Once this has run, ship() answers TableSaved in place of the starting Playing.
    void tableSaved() override { Ship = quillbay::ShipState::TableSaved; }
    std::int32_t playerTotal() const override { return ptotal; }
    void setCaption(const QString& text) override { caption = text; }
    void startNewGameDeal() override { ++newGameDealStarts; }
    QString currentPlayer() const override { return CurrentPlayer; }
    void setCurrentPlayer(const QString& name) override { CurrentPlayer = name; }
    void say(const QString& words) override { said << words; }
};
