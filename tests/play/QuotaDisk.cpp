/*
 * Puts a thin SQLite file system in front of the default one, so that writes fail once a folder
 * has used up its room. The constructor registers a copy of the default system with its own Open,
 * which gives each file the method table kMethods. Those methods forward to the real file stored
 * behind ours, but Write and Truncate first ask Overfills, which asks the living QuotaDisk. The
 * folder is measured afresh each time, so files written by other means count at once.
 */
#include "play/QuotaDisk.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// SQLite's callbacks are plain functions, so they reach the disk through this pointer. It is null
// while no disk lives.
QuotaDisk* disk = nullptr;
sqlite3_vfs* realSystem = nullptr;
// SQLite keeps a pointer to a registered system, so this must not be a local variable.
sqlite3_vfs quotaSystem{};

// Rounds up to whole blocks: 1 becomes 4096, 4096 stays, and 4097 becomes 8192.
std::uintmax_t InBlocks(std::uintmax_t bytes) {
    return (bytes + QuotaDisk::kBlock - 1) / QuotaDisk::kBlock * QuotaDisk::kBlock;
}

/// Our file, followed in memory by the system's.
struct QuotaFile {
    // Must stay the first member, since SQLite handles the whole structure as a sqlite3_file.
    sqlite3_file base;

    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<QuotaFile*>(file)->Inner(); }
};

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return QuotaFile::Inner(file)->pMethods->xFileSize(QuotaFile::Inner(file), size);
}

bool Overfills(sqlite3_file* file, sqlite3_int64 newSize) {
    sqlite3_int64 size = 0;
    if (!disk || FileSize(file, &size) != SQLITE_OK || newSize <= size) return false;
    // Only additional blocks need room. Growing from 5000 to 8000 bytes stays within 8192 and asks
    // for 0, while growing to 9000 asks for 4096.
    return !disk->HasRoomFor(InBlocks(newSize) - InBlocks(size));
}

int Close(sqlite3_file* file) {
    return QuotaFile::Inner(file)->pMethods->xClose(QuotaFile::Inner(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return QuotaFile::Inner(file)->pMethods->xRead(QuotaFile::Inner(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Refused before anything is forwarded, so a write that does not fit leaves the file
    // unchanged.
    if (Overfills(file, offset + amount)) return SQLITE_FULL;
    return QuotaFile::Inner(file)->pMethods->xWrite(QuotaFile::Inner(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (Overfills(file, size)) return SQLITE_FULL;
    return QuotaFile::Inner(file)->pMethods->xTruncate(QuotaFile::Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return QuotaFile::Inner(file)->pMethods->xSync(QuotaFile::Inner(file), flags);
}
int Lock(sqlite3_file* file, int level) {
    return QuotaFile::Inner(file)->pMethods->xLock(QuotaFile::Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return QuotaFile::Inner(file)->pMethods->xUnlock(QuotaFile::Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return QuotaFile::Inner(file)->pMethods->xCheckReservedLock(QuotaFile::Inner(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return QuotaFile::Inner(file)->pMethods->xFileControl(QuotaFile::Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return QuotaFile::Inner(file)->pMethods->xSectorSize(QuotaFile::Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return QuotaFile::Inner(file)->pMethods->xDeviceCharacteristics(QuotaFile::Inner(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return QuotaFile::Inner(file)->pMethods->xShmMap(QuotaFile::Inner(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return QuotaFile::Inner(file)->pMethods->xShmLock(QuotaFile::Inner(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    QuotaFile::Inner(file)->pMethods->xShmBarrier(QuotaFile::Inner(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return QuotaFile::Inner(file)->pMethods->xShmUnmap(QuotaFile::Inner(file), deleteFlag);
}
// No memory mapping: every write then goes through Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // Success with a null pointer tells SQLite that nothing is mapped, and it falls back to Read.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// Version 3 of the table is the one that includes Fetch and Unfetch. The entries are matched by
// position, so their order matters.
const sqlite3_io_methods kMethods{
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<QuotaFile*>(file);
    ours->base.pMethods = nullptr;
    const int result = realSystem->xOpen(realSystem, name, ours->Inner(), flags, outFlags);
    // SQLite closes a file whose methods are set, even if opening it failed. Ours are therefore
    // set exactly when the real file has some, so that it gets closed too.
    if (ours->Inner()->pMethods) ours->base.pMethods = &kMethods;
    return result;
}

}  // namespace

QuotaDisk::QuotaDisk(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (disk) throw std::logic_error("One disk at a time");
    disk = this;
    // Looked up before the registration below, after which the default would be our own system.
    realSystem = sqlite3_vfs_find(nullptr);
    // Everything not replaced below, such as deleting files, stays with the real system.
    quotaSystem = *realSystem;
    quotaSystem.zName = "quota";
    // SQLite allocates this many bytes for each file, which makes room for the real file behind
    // ours.
    quotaSystem.szOsFile = static_cast<int>(sizeof(QuotaFile)) + realSystem->szOsFile;
    quotaSystem.xOpen = Open;
    sqlite3_vfs_register(&quotaSystem, /*makeDflt=*/1);
}

QuotaDisk::~QuotaDisk() {
    sqlite3_vfs_unregister(&quotaSystem);
    disk = nullptr;
}

bool QuotaDisk::HasRoomFor(std::uintmax_t bytes) const {
    // Without a call to LeaveFree there is no limit.
    return !_capacity || Used() + bytes <= *_capacity;
}

void QuotaDisk::LeaveFree(std::uintmax_t bytes) {
    // Kept as a total: with 20480 bytes used and 8192 to leave free, the disk is full at 28672.
    _capacity = Used() + bytes;
}

std::uintmax_t QuotaDisk::Used() const {
    std::uintmax_t used = 0;
    std::error_code vanished;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, vanished)) {
        // A file may vanish between being listed and being measured. The error code then avoids an
        // exception, and file_size gives the largest value, which wraps around in InBlocks and
        // counts as 0.
        if (entry.is_regular_file(vanished)) used += InBlocks(entry.file_size(vanished));
    }
    return used;
}
