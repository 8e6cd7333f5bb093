/*
 * Writes zip archives through libzip and reads them by hand. Zip stores its entries uncompressed
 * in an archive in memory and returns the bytes. ZipArchive accepts just that plain kind: its
 * constructor finds the record at the end, walks the list of files that it points to, and has
 * StoredFile check each one. Since nothing is compressed, a file is simply a range of the
 * archive's bytes, and Share hands it out without copying while keeping the whole archive alive.
 */
#include "engine/data/Zip.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

namespace Engine {
namespace {

// A DOS date packs the years since 1980, the month and the day; this is the first day of the first
// month of year 0.
constexpr zip_uint16_t kEarliestDosDate = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source reads the bytes where they are and does not free them, so they must stay in place
// until the archive is closed.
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

// The records of the format that a reader meets, with their fixed sizes; names and extra fields follow them.
constexpr std::uint32_t kFileSignature = 0x04034b50;
constexpr std::uint32_t kListedSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::size_t kFileRecord = 30;
constexpr std::size_t kListedRecord = 46;
constexpr std::size_t kEndRecord = 22;
// A comment's length is stored in two bytes, which limits how far back FindEnd has to look.
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::uint32_t kEncrypted = 1;
constexpr std::uint32_t kStored = 0;

constexpr std::string_view kDamagedList = "The list of files is damaged";

/// A little-endian number of two or four bytes; the caller has made sure that they are there.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: 50 4B 03 04 gives 0x04034b50.
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Where the record at the end starts, which says where the list of files is. Only a comment may follow it.
std::size_t FindEnd(std::string_view archive) {
    if (archive.size() >= kEndRecord) {
        const std::size_t last = archive.size() - kEndRecord;
        const std::size_t first = last - std::min(last, kLongestComment);
        // Searches backwards, with `first` included. The signature may also turn up by chance
        // inside a comment, so the comment's length must reach exactly to the end: in 100 bytes
        // with a comment of 5, `last` is 78 and the record is at 73, and 78 - 73 = 5.
        for (std::size_t at = last + 1; at-- > first;) {
            if (Little(archive, at, 4) == kEndSignature && Little(archive, at + 20, 2) == last - at) return at;
        }
    }
    throw std::runtime_error("It is not an archive, or it has been cut short");
}

/// The bytes of the file that a record of the list describes, which must lie before the list and match its checksum.
std::string_view StoredFile(std::string_view archive, std::size_t listed, std::string_view name, std::size_t list) {
    const std::uint32_t flags = Little(archive, listed + 8, 2);
    const std::uint32_t method = Little(archive, listed + 10, 2);
    const std::uint32_t checksum = Little(archive, listed + 16, 4);
    const std::size_t packedSize = Little(archive, listed + 20, 4);
    const std::size_t size = Little(archive, listed + 24, 4);
    const std::size_t record = Little(archive, listed + 42, 4);
    if ((flags & kEncrypted) != 0 || method != kStored || packedSize != size)
        throw std::runtime_error(fmt::format("{} is compressed or encrypted", name));

    const auto damaged = [&] { return std::runtime_error(fmt::format("{} is damaged", name)); };
    // The comparison comes first because the sizes are unsigned: with the record behind the list,
    // the subtraction would wrap to a huge number and pass.
    if (record > list || list - record < kFileRecord || Little(archive, record, 4) != kFileSignature) throw damaged();
    const std::size_t nameSize = Little(archive, record + 26, 2);
    // The file's own record gives its own lengths for name and extra field, and the extra field
    // may differ from the one in the list, so the start of the bytes must be worked out from here.
    const std::size_t start = record + kFileRecord + nameSize + Little(archive, record + 28, 2);
    if (start > list || list - start < size || archive.substr(record + kFileRecord, nameSize) != name) throw damaged();
    const std::string_view bytes = archive.substr(start, size);
    if (crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != checksum) throw damaged();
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
        // Once added, the source belongs to the archive, and freeing it here as well would free it
        // twice. When adding fails it is still ours, and the pointer frees it.
        static_cast<void>(source.release());
        const auto index = static_cast<zip_uint64_t>(added);
        // Stored without compression, as StoredFile demands, and with a fixed date, so that the
        // result does not depend on the clock.
        zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
        zip_file_set_dostime(archive.get(), index, 0, kEarliestDosDate, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has freed the archive already; after a failure it has not, and the
    // pointer discards it.
    static_cast<void>(archive.release());

    zip_stat_t packed;
    if (zip_source_stat(target.get(), &packed) != 0 || zip_source_open(target.get()) != 0)
        throw std::runtime_error("An archive needs at least one file");
    std::string bytes(packed.size, '\0');
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

// The string lives behind a shared pointer and is never changed, so the views that StoredFile
// returns into it stay valid.
ZipArchive::ZipArchive(std::string bytes) : _bytes(std::make_shared<const std::string>(std::move(bytes))) {
    const std::string_view archive = *_bytes;
    if (archive.empty()) throw std::runtime_error("The file is empty");
    const std::size_t end = FindEnd(archive);
    const std::size_t count = Little(archive, end + 10, 2);
    const std::size_t listSize = Little(archive, end + 12, 4);
    const std::size_t list = Little(archive, end + 16, 4);
    // One part only, with the list right before the end.
    if (Little(archive, end + 4, 4) != 0 || Little(archive, end + 8, 2) != count || list > end ||
        end - list != listSize)
        throw std::runtime_error(std::string(kDamagedList));

    std::size_t at = list;
    for (std::size_t index = 0; index < count; ++index) {
        // `at` never passes `end`, as each record is checked to fit before it is stepped over, so
        // this subtraction cannot wrap.
        if (end - at < kListedRecord || Little(archive, at, 4) != kListedSignature)
            throw std::runtime_error(std::string(kDamagedList));
        const std::size_t nameSize = Little(archive, at + 28, 2);
        const std::size_t size = kListedRecord + nameSize + Little(archive, at + 30, 2) + Little(archive, at + 32, 2);
        if (end - at < size) throw std::runtime_error(std::string(kDamagedList));
        const std::string_view name = archive.substr(at + kListedRecord, nameSize);
        if (!_files.emplace(name, StoredFile(archive, at, name, list)).second)
            throw std::runtime_error(fmt::format("{} is there twice", name));
        at += size;
    }
    // The counted records must fill the list exactly, with no bytes left over.
    if (at != end) throw std::runtime_error(std::string(kDamagedList));
}

// Null for an unknown name. The bytes returned may outlive the ZipArchive.
SharedBytes ZipArchive::Share(std::string_view name) const {
    const auto found = _files.find(name);
    return found == _files.end() ? nullptr : ShareBytes(_bytes, found->second);
}

}
