#pragma once

#include "ui/kit/kit.h"

/// Pieces of view that the offers and the exit warning share.
namespace Qelv::StuffMode {

/// What an offer is paid with: the player's gold in the screen's corner, and the two buttons on the dialog.
struct PayWidgets {
    kit::Box wallet, walletText;
    kit::Box goldButton, price, adButton;
    /// The shop's offers, under the dialog.
    kit::Box offers;
};

struct PayNames {
    std::string wallet, goldButton, adButton;
};

PayWidgets AddPayWidgets(const kit::Dialog& dialog, const PayNames& names);

/// The pages that warn of what giving up costs, all hidden, and their parts.
struct WarningWidgets {
    kit::Box life, lifeWording1, lifeWording2, gold, wheel, wheelPoints;
    kit::Box streak, streakLength;
    kit::Box island, islandWins, islandGold;
};

WarningWidgets AddWarnings(const kit::Box& dialog);

/// A page of a dialog. All are equally tall, so that the buttons stay under the finger as the pages turn.
kit::Box AddPage(const kit::Box& dialog, std::string name);

}  // namespace Qelv::StuffMode
