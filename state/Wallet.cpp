/*
 * Change works on the balance in memory first, then stores and saves it, and only after that
 * updates labels and the log. Restore sets the balance in memory alone.
 */
#include "state/Wallet.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/SceneHelpers.hpp"
#include "engine/Store.hpp"
#include "state/GlobalVariables.hpp"
#include "state/StoredKeys.hpp"

namespace Wallet {

int Change(int amount, std::string_view reason, std::initializer_list<const char*> labels) {
    int& coins = GlobalVariables::coins;
    const int before = coins;
    // Cover is not checked here: paying 50 from a balance of 30 leaves -20, so refusing is up to
    // the caller, through CanPay.
    coins = ClampedAdd(coins, amount, -GlobalVariables::kMaxCoins, GlobalVariables::kMaxCoins);
    Store& store = Store::Current();
    store.SetInt(StoredKey::Coins, coins);
    store.Save();
    const std::string balance = std::to_string(coins);
    for (const char* label : labels) SetLabel(Find(label), balance);
    // Taken from the balance, not from amount, so a part cut off by the limit is not counted.
    const int made = coins - before;
    Debug("Wallet: " + std::string(made >= 0 ? "+" : "") + std::to_string(made) + " (" + std::string(reason) +
          "), balance " + balance);
    return made;
}

void Restore(int stored) {
    const int kept = std::clamp(stored, -GlobalVariables::kMaxCoins, GlobalVariables::kMaxCoins);
    if (kept != stored)
        Debug("GlobalVariables: stored coins " + std::to_string(stored) + " are past the balance's limit; using " +
              std::to_string(kept));
    GlobalVariables::coins = kept;
}

bool CanPay(int price) { return GlobalVariables::coins >= price; }

}  // namespace Wallet
