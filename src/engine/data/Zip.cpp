#include "engine/data/Zip.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace Engine {
namespace {

constexpr zip_uint16_t kEarliestDosDate = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source MemorySource(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    if (!archive) {
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(reason);
    }
    zip_source_keep(source.get());  // The archive has taken over the caller's reference.
    return archive;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) throw std::runtime_error(fmt::format("{}: {}", entry.name, zip_strerror(archive)));

    // The checksum is only tested by a read that runs into the end.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw std::runtime_error(fmt::format("{} is damaged", entry.name));
    return bytes;
}

}

std::string Zip(const ZipEntries& entries) {
    const Source target = MemorySource({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        Source source = MemorySource(bytes);
        const zip_int64_t added = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (added < 0) throw std::runtime_error(fmt::format("{}: {}", name, zip_strerror(archive.get())));
        static_cast<void>(source.release());
        const auto index = static_cast<zip_uint64_t>(added);
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive.get(), index, 0, kEarliestDosDate, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    static_cast<void>(archive.release());

    zip_stat_t packed;
    if (zip_source_stat(target.get(), &packed) != 0 || zip_source_open(target.get()) != 0)
        throw std::runtime_error("An archive needs at least one file");
    std::string bytes(packed.size, '\0');
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

ZipEntries Unzip(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("The file is empty");
    const Source source = MemorySource(bytes);
    const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);

    ZipEntries entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        // Nothing is compressed, so no honest entry is larger than the archive.
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > bytes.size())
            throw std::runtime_error("The list of files is damaged");
        entries.emplace(entry.name, ReadEntry(archive.get(), entry));
    }
    return entries;
}

}
