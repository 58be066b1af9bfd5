#pragma once

#include <iosfwd>
#include <string>

namespace Qelv::SheetImport {

struct Options {
    /// The game's data folder, whose settings.json names the proxy and the spreadsheet service.
    std::string dataDir;
    /// The configuration files that the import rewrites.
    std::string assetsDir = "assets";
    std::string table;
    /// A sheet's sharing link, or the path of a CSV file.
    std::string source;
    long timeoutSeconds = 30;
};

/// The names of the tables and commands, one a line, for the help text.
std::string TableList();

/// Imports one table, or runs one of the checks. A failure leaves every file as it was and writes one line to
/// `errors`; the answer is the exit status.
int Run(const Options& options, std::ostream& errors);

}  // namespace Qelv::SheetImport
