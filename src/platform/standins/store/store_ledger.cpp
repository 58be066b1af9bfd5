/*
 * Keeps the purchases in memory and in one JSON file, which is read and checked once, at
 * construction. Record and Confirm edit a copy of the book and give it to Replace, which writes
 * the file before it takes the copy over, so a write that throws leaves the memory as it was.
 */
#include "platform/standins/store/store_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/log.h"

namespace platform {
namespace {

/// What no ledger written here can hold. Throws like a file that does not parse.
template <class Book>
void Check(const Book& book) {
    if (book.sales < 0) throw engine::JsonError("the count of sales is negative");
    std::set<std::string> ids;
    for (const auto& entry : book.purchases) {
        if (entry.transactionId.empty() || entry.productId.empty()) throw engine::JsonError("a purchase has no id");
        // insert reports false in `second` when the id is already in the set.
        if (!ids.insert(entry.transactionId).second) throw engine::JsonError("a purchase is there twice");
        if (entry.isConsumable && entry.isConfirmed) throw engine::JsonError("a confirmed consumable is still there");
    }
}

}  // namespace

StoreLedger::StoreLedger(std::string path, Durability durability) : m_Path(std::move(path)), m_Durability(durability) {
    const auto text = ReadFile(m_Path);
    // With no file the book starts empty.
    if (!text) return;
    try {
        Book book = engine::FromJson<Book>(*text);
        // Checked while still a local, so a file that fails leaves m_Book empty.
        Check(book);
        m_Book = std::move(book);
    } catch (const engine::JsonError& error) {
        // Moved away before the next write could replace it.
        engine::Log::Error(
            fmt::format("The store's ledger is damaged ({}); kept as {}", error.what(), MoveAside(m_Path)));
    }
}

bool StoreLedger::HasReceipt(const std::string& productId) const {
    // An unconfirmed entry counts too, so such a product is owned from the moment it is recorded.
    return std::ranges::any_of(Entries(),
                               [&](const Entry& entry) { return entry.productId == productId && !entry.isConsumable; });
}

StoreLedger::Entry StoreLedger::Record(const std::string& productId, bool isConsumable, std::int64_t stamp) {
    Book book = m_Book;
    // The count never goes down when entries are erased, so two sales with the same stamp still
    // differ: test-500-1, then test-500-2.
    book.purchases.push_back({fmt::format("test-{}-{}", stamp, ++book.sales), productId, isConsumable});
    Replace(std::move(book));
    return Entries().back();
}

void StoreLedger::Confirm(const std::string& transactionId) {
    Book book = m_Book;
    const auto entry = std::ranges::find(book.purchases, transactionId, &Entry::transactionId);
    // Repeating a confirmation changes nothing and writes nothing; a consumable confirmed before
    // is simply not found.
    if (entry == book.purchases.end() || entry->isConfirmed) return;
    entry->isConfirmed = true;
    if (entry->isConsumable) book.purchases.erase(entry);
    Replace(std::move(book));
}

void StoreLedger::Replace(Book book) {
    WriteFile(m_Path, engine::ToJson(book), m_Durability);
    m_Book = std::move(book);
}

}  // namespace platform
