#pragma once

#include <initializer_list>
#include <string_view>

// The one place that changes the player's coin balance (GlobalVariables::coins):
// every purchase, reward, score award and prize goes through Change, so that no
// path can skip a rule. The balance is held within -kMaxCoins..kMaxCoins.
namespace Wallet {

// Adds amount (negative to pay), stores "coins" and saves the store in the
// same step, shows the new balance on the labels named (scene objects with a
// text; a missing one is a logged miss) and logs the change with its reason.
// Returns the change made, which the limit may have made smaller.
int Change(int amount, std::string_view reason, std::initializer_list<const char*> labels = {});

// Takes the balance read from the store at start-up (held within the limit,
// with a log line when it was past it); stores nothing.
void Restore(int stored);

// Whether the balance covers price (a balance equal to the price does).
bool CanPay(int price);

}  // namespace Wallet
