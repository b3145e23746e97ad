#include "qtshared/files/checked_save_file.h"

#include "qtshared/files/result_saving.h"

#include "common/platform.h"
#include "qtshared/app/long_task.h"

namespace qtshared {
namespace {

// Pieces of this size go to the file at once; the rest waits for the commit.
constexpr qsizetype kHeldBytes = qsizetype{1} << 16;

qint64 OwnWrite(QFileDevice& file, const char* data, qint64 size, QString& reason) {
    const qint64 written = file.write(data, size);
    if (written < 0) reason = file.errorString();
    return written;
}

CheckedSaveFile::FileWrite& FileWriteInForce() {
    static CheckedSaveFile::FileWrite write;
    return write;
}

}  // namespace

CheckedSaveFile::CheckedSaveFile(const QString& path) : file_(path) {}

// QSaveFile removes its temporary file when destroyed without a commit.
CheckedSaveFile::~CheckedSaveFile() = default;

void CheckedSaveFile::setFileWrite(FileWrite write) { FileWriteInForce() = std::move(write); }

void CheckedSaveFile::openForWriting() {
    // Unbuffered: each write reaches the system at once and reports its own
    // failure; this device holds the bytes instead.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(file_.errorString());
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    held_.reserve(kHeldBytes);
}

void CheckedSaveFile::throwIfFailed() {
    if (!failure_.isEmpty()) fail(failure_);
}

void CheckedSaveFile::commit() {
    throwIfFailed();
    if (!writeHeld()) fail(failure_);
    syncToDisk();
    QIODevice::close();
    if (!file_.commit()) fail(file_.errorString());
}

void CheckedSaveFile::fail(const QString& reason) {
    // A cancelled commit removes the temporary file and leaves the target alone.
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();
    }
    if (isOpen()) QIODevice::close();
    if (cancelled_) throw RunCancelled();
    throw SaveError(QStringLiteral("Cannot save '%1': %2").arg(file_.fileName(), reason).toStdString());
}

qint64 CheckedSaveFile::readData(char*, qint64) { return -1; }

qint64 CheckedSaveFile::writeData(const char* data, qint64 size) {
    if (!failure_.isEmpty()) return -1;
    // A large piece goes out as it is, after what is held: no copy.
    if (held_.isEmpty() && size >= kHeldBytes) return writeOut(data, size) ? size : -1;
    held_.append(data, size);
    if (held_.size() >= kHeldBytes && !writeHeld()) return -1;
    return size;
}

void CheckedSaveFile::syncToDisk() {
    // A full disk may be reported only now, and QSaveFile ignores what its
    // own sync reports.
    if (const int error = platform::SyncToDisk(file_.handle())) fail(qt_error_string(error));
}

bool CheckedSaveFile::writeHeld() {
    const bool written = writeOut(held_.constData(), held_.size());
    held_.clear();
    return written;
}

bool CheckedSaveFile::writeOut(const char* data, qint64 size) {
    if (!failure_.isEmpty()) return false;
    const FileWrite& write = FileWriteInForce();
    while (size > 0) {
        QString reason;
        const qint64 written = write ? write(file_, data, size, reason) : OwnWrite(file_, data, size, reason);
        if (written <= 0) {
            // A write that takes nothing and names no reason would repeat forever.
            failure_ = reason.isEmpty() ? file_.errorString() : reason;
            setErrorString(failure_);
            return false;
        }
        data += written;
        size -= written;
    }
    if (LongTask* task = LongTask::current(); task && !task->goOn()) {
        cancelled_ = true;
        failure_ = QStringLiteral("cancelled");
        setErrorString(failure_);
        return false;
    }
    return true;
}

}  // namespace qtshared
