#pragma once

#include <string>
#include <vector>

#include "engine/records/record.h"
#include "platform/device/files.h"

namespace platform {

/// The stand-in store's memory of what was paid for. It is a file of its own, so it outlives a wiped save as a real
/// store's records would. Every change is written at once.
class StoreLedger {
public:
    struct Entry {
        std::string transactionId, productId;
        /// A consumable leaves the ledger when it is confirmed; anything else stays as its receipt.
        bool isConsumable = true;
        bool isConfirmed = false;

        void Fields(engine::FieldTable& table) {
            RECORD_FIELDS(table, transactionId, productId, isConsumable, isConfirmed);
        }
    };

    /// A file that can't be understood is moved aside.
    StoreLedger(std::string path, Durability durability);

    const std::vector<Entry>& Entries() const { return m_Book.purchases; }
    bool HasReceipt(const std::string& productId) const;
    /// Throws, having recorded nothing, when the file can't be written. `stamp` keeps its id apart from those of an
    /// earlier ledger that was lost.
    Entry Record(const std::string& productId, bool isConsumable, std::int64_t stamp);
    void Confirm(const std::string& transactionId);

private:
    struct Book {
        std::int64_t sales = 0;
        std::vector<Entry> purchases;

        void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, sales, purchases); }
    };

    void Replace(Book book);

    std::string m_Path;
    Durability m_Durability;
    Book m_Book;
};

}  // namespace platform
