/*
 * Keeps the day's orders and the weekly card in the store and works both out again on each call,
 * with no copy held in memory between calls. A public call takes the counted day, loads the set
 * for it (drawing a new one when the day has moved on), changes that local vector and writes it
 * back whole as one text. Progress flows through Count, which marks the card's day once the last
 * order is done. Payment is a separate step that sets a paid mark in the store before the wallet
 * changes.
 */
#include "state/DailyOrders.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/Log.hpp"
#include "engine/Store.hpp"
#include "engine/Translator.hpp"
#include "state/DayCount.hpp"
#include "state/Progress.hpp"
#include "state/StoredKeys.hpp"
#include "state/Wallet.hpp"

namespace DailyOrders {

namespace {
using GoalTables::Tier;
constexpr int kCardDays = 7;

// A small, stable mix of the day and the draw, so that the same day always
// offers the same orders (a restart cannot fish for easier ones).
uint32_t Mix(uint32_t x) {
    // Shifts and odd multipliers on 32 bits lose nothing, so two different inputs never mix to the
    // same value. Changing a constant changes which orders a day draws.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The pointers lead into the daily table itself, in table order. Draw picks by position, so
// reordering rows, or a row opening, can change what a day draws.
std::vector<const GoalTables::OrderRow*> RowsOf(Tier tier) {
    std::vector<const GoalTables::OrderRow*> rows;
    for (const auto& r : GoalTables::Daily().orders)
        if (r.tier == tier && GoalTables::OpenNow(r.needs)) rows.push_back(&r);
    return rows;
}

// Unlike RowsOf this does not ask whether the row is open now, so an order already handed out
// stays valid if its needs change.
const GoalTables::OrderRow* RowNamed(const std::string& id) {
    for (const auto& r : GoalTables::Daily().orders)
        if (r.id == id) return &r;
    return nullptr;
}

// A row of the tier for the day, other than the one to leave out.
const GoalTables::OrderRow* Draw(Tier tier, int day, int draw, const std::string& leaveOut) {
    auto rows = RowsOf(tier);
    std::erase_if(rows, [&](const auto* r) { return r->id == leaveOut; });
    // Must come before the remainder below, which is undefined for a size of zero.
    if (rows.empty()) return nullptr;
    // Tier and draw are mixed first so that neighbouring days and tiers do not line up. The
    // remainder picks the row: h = 12 with 5 rows gives row 2.
    const uint32_t h = Mix(uint32_t(day) * 2654435761U ^ Mix(uint32_t(int(tier) * 7919 + draw * 104729)));
    return rows[h % rows.size()];
}

// Progress and flags keep Order's defaults. The reward comes from the present table, so a stored
// order pays what the table says now.
Order FromRow(const GoalTables::OrderRow& row) {
    Order o;
    o.id = row.id;
    o.text = row.text;
    o.tier = row.tier;
    o.feat = row.feat;
    o.target = row.target;
    o.reward = GoalTables::Daily().rewards[int(row.tier)];
    return o;
}

// Three orders may read "a:3:;b:5:dc;c:0:r". Decode splits on ':' and ';', so a row id must
// contain neither.
std::string Encode(const std::vector<Order>& orders) {
    std::string s;
    for (const auto& o : orders) {
        if (!s.empty()) s += ';';
        s += o.id + ':' + std::to_string(o.progress) + ':';
        if (o.done) s += 'd';
        if (o.rerolled) s += 'r';
        if (o.collected) s += 'c';
    }
    return s;
}

// The stored set, each entry checked against the table; an entry that does not
// read or names a row no longer in the table is drawn again for its tier.
std::vector<Order> Decode(const std::string& text, int day, bool& repaired) {
    std::vector<Order> orders;
    std::vector<std::string> entries;
    size_t start = 0;
    // The loop ends by its break: "a;" gives "a" and then an empty entry, since a search from the
    // very end still runs once.
    while (start <= text.size()) {
        const size_t end = text.find(';', start);
        entries.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Position t must hold an order of tier t. A missing entry counts as empty and is drawn, and
    // entries past the last tier are dropped.
    for (int t = 0; t < GoalTables::kTiers; ++t) {
        const Tier tier = Tier(t);
        const std::string entry = size_t(t) < entries.size() ? entries[size_t(t)] : std::string();
        const size_t a = entry.find(':'), b = a == std::string::npos ? a : entry.find(':', a + 1);
        const GoalTables::OrderRow* row = a == std::string::npos ? nullptr : RowNamed(entry.substr(0, a));
        if (row && row->tier == tier && b != std::string::npos) {
            Order o = FromRow(*row);
            const std::string progress = entry.substr(a + 1, b - a - 1);
            const std::string flags = entry.substr(b + 1);
            char* stop = nullptr;
            const long p = std::strtol(progress.c_str(), &stop, 10);
            // The whole text must be a number, and it is clamped before narrowing to int. With a
            // target of 10, "12" gives 10 and "4x" gives 0.
            o.progress = (stop && *stop == 0 && !progress.empty()) ? int(std::clamp<long>(p, 0, o.target)) : 0;
            o.done = flags.find('d') != std::string::npos;
            o.rerolled = flags.find('r') != std::string::npos;
            o.collected = o.done && flags.find('c') != std::string::npos;
            // Keeps a done order full even if the table's target has changed since it was stored.
            if (o.done) o.progress = o.target;
            orders.push_back(std::move(o));
            continue;
        }
        // A tier with no open row cannot be repaired, so it is not reported; otherwise each load
        // would log it and write the set again.
        if (!RowsOf(tier).empty()) {
            Debug("DailyOrders: stored order \"" + entry + "\" does not read for this table; drawn again");
            repaired = true;
        }
        if (const auto* drawn = Draw(tier, day, 0, "")) orders.push_back(FromRow(*drawn));
    }
    return orders;
}

std::vector<Order> NewSet(int day) {
    std::vector<Order> orders;
    // A tier without an open row is skipped, so the set can be shorter than kTiers; callers must
    // check a slot against its size.
    for (int t = 0; t < GoalTables::kTiers; ++t)
        if (const auto* row = Draw(Tier(t), day, 0, "")) orders.push_back(FromRow(*row));
    return orders;
}

// Today's set, stored when it was new or repaired (the caller saves).
std::vector<Order> Load(int day) {
    Store& store = Store::Current();
    const bool sameDay = store.HasKey(StoredKey::DailyOrdersDay) && store.GetInt(StoredKey::DailyOrdersDay) == day;
    bool changed = !sameDay;
    // Decode receives changed as its repaired flag and only ever raises it, so a set that reads
    // well is not written back.
    std::vector<Order> orders = sameDay ? Decode(store.GetString(StoredKey::DailyOrders), day, changed) : NewSet(day);
    if (changed) {
        if (!sameDay) Debug("DailyOrders: a new set for " + DayCount::Text(day));
        store.SetInt(StoredKey::DailyOrdersDay, day);
        store.SetString(StoredKey::DailyOrders, Encode(orders));
    }
    return orders;
}

// Writes the set but not its day, so it relies on Load having stored the day first.
void Keep(const std::vector<Order>& orders) { ::Store::Current().SetString(StoredKey::DailyOrders, Encode(orders)); }

Card ReadCard(int day, bool& changed) {
    const auto& table = GoalTables::Daily();
    auto& store = ::Store::Current();
    Card card;
    card.daysNeeded = table.weeklyDaysNeeded;
    card.reward = table.weeklyReward;
    card.firstDay = store.GetInt(StoredKey::WeeklyCardStart, 0);
    int bits = store.GetInt(StoredKey::WeeklyCardDays, 0);
    card.paid = store.GetInt(StoredKey::WeeklyCardPaid, 0) != 0;
    // A card begun on day 100 covers 100 to 106; day 107 starts the next one.
    if (!store.HasKey(StoredKey::WeeklyCardStart) || day < card.firstDay || day >= card.firstDay + kCardDays) {
        // A card's seven days are over (or none began): the next starts today.
        card.firstDay = day;
        bits = 0;
        card.paid = false;
        store.SetInt(StoredKey::WeeklyCardStart, day);
        store.SetInt(StoredKey::WeeklyCardDays, 0);
        store.SetInt(StoredKey::WeeklyCardPaid, 0);
        changed = true;
    }
    // Only the low seven bits are days of this card; dropping the others keeps daysDone at 7 or
    // below.
    bits &= (1 << kCardDays) - 1;
    card.today = day - card.firstDay;
    card.marks = bits;
    card.daysDone = std::popcount(unsigned(bits));
    card.todayDone = (bits >> card.today) & 1;
    return card;
}

// Marks today on the card when every order is done.
void MarkCard(int day, const std::vector<Order>& orders) {
    // all_of is true for an empty list, so without the first test a day with no orders would earn
    // a mark.
    if (orders.empty() || !std::all_of(orders.begin(), orders.end(), [](const Order& o) { return o.done; })) return;
    bool changed = false;
    Card card = ReadCard(day, changed);
    auto& store = ::Store::Current();
    if (card.todayDone) return;
    // Reads the stored days again because ReadCard may just have begun a new card and cleared
    // them.
    store.SetInt(StoredKey::WeeklyCardDays, store.GetInt(StoredKey::WeeklyCardDays, 0) | (1 << card.today));
    // The card was read before today's bit was set. With 5 days needed, going from 4 to 5
    // announces and a sixth day does not.
    card.daysDone += 1;
    // The day that completes the card announces it, once.
    if (!card.paid && card.daysDone == card.daysNeeded)
        Progress::Announce(N_("每周卡完成"), N_("五天的每日订单都完成了"), card.reward);
}
}  // namespace

std::vector<Order> Today() {
    const int day = DayCount::Today();
    return Load(day);
}

void Count(Feat feat, int amount) {
    if (amount <= 0) return;
    const int day = DayCount::Today();
    std::vector<Order> orders = Load(day);
    bool changed = false;
    // These point into orders, which must not grow or shrink until the announcements are made.
    std::vector<const Order*> completed;
    for (auto& o : orders) {
        if (o.done || o.feat != feat) continue;
        const int before = o.progress;
        // A best of 120 stays 120 after a report of 90. The sum below is taken in 64 bits so that
        // a large amount cannot overflow before it is capped.
        if (InfoOf(feat).measure == FeatMeasure::Best) o.progress = std::max(o.progress, std::min(amount, o.target));
        else o.progress = int(std::min<int64_t>(int64_t(o.progress) + amount, o.target));
        if (o.progress >= o.target) {
            o.done = true;
            completed.push_back(&o);
        }
        changed = changed || o.progress != before;
    }
    if (!changed) return;
    Keep(orders);
    for (const Order* o : completed) Progress::Announce(N_("每日订单完成"), o->text, o->reward);
    MarkCard(day, orders);
    ::Store::Current().Save();
}

int Collect(int slot) {
    std::vector<Order> orders = Load(DayCount::Today());
    if (slot < 0 || slot >= int(orders.size())) return 0;
    Order& o = orders[size_t(slot)];
    if (!o.done || o.collected) return 0;
    o.collected = true;
    Keep(orders);
    // The order marked collected and its coins go into the store in one save.
    return Wallet::Change(o.reward, "daily order \"" + o.id + "\" collected");
}

int CollectWeekly() {
    bool changed = false;
    const Card card = ReadCard(DayCount::Today(), changed);
    if (!card.complete() || card.paid) {
        // Nothing is paid, but a card that ReadCard has just begun still has to be saved.
        if (changed) ::Store::Current().Save();
        return 0;
    }
    ::Store::Current().SetInt(StoredKey::WeeklyCardPaid, 1);
    return Wallet::Change(card.reward, "the weekly card collected");
}

bool Reroll(int slot) {
    const int day = DayCount::Today();
    std::vector<Order> orders = Load(day);
    if (slot < 0 || slot >= int(orders.size())) return false;
    Order& o = orders[size_t(slot)];
    if (o.done || o.rerolled) return false;
    const auto* row = Draw(o.tier, day, 1, o.id);
    // With no other open row in the tier the order stays and its reroll is not used up.
    if (!row) return false;
    Debug("DailyOrders: \"" + o.id + "\" rerolled to \"" + row->id + "\"");
    // Replaces the whole order, so progress starts again at 0 and the flag must be set afterwards.
    o = FromRow(*row);
    o.rerolled = true;
    Keep(orders);
    ::Store::Current().Save();
    return true;
}

Card Weekly() {
    bool changed = false;
    Card card = ReadCard(DayCount::Today(), changed);
    if (changed) ::Store::Current().Save();
    return card;
}

// The card is read only when no order waits. Either read may write to the store if the day has
// moved on.
bool Waiting() {
    for (const auto& o : Today())
        if (o.done && !o.collected) return true;
    const Card card = Weekly();
    return card.complete() && !card.paid;
}

}  // namespace DailyOrders
