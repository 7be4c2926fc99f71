/*
 * Writes the file inside the coroutine body, so an exception from making or writing the bytes goes
 * to the returned task.
 */
#include "data/export/inline_file_writer.h"

#include "data/export/text_file.h"

namespace quorvel {

Task<void> InlineFileWriter::write(std::filesystem::path path, std::string content) {
    writeTextFile(path, content);
    co_return;
}

Task<void> InlineFileWriter::writeMade(std::filesystem::path path, MakeContent make) {
    writeTextFile(path, make());
    co_return;
}

}  // namespace quorvel
