#pragma once
// A file that replaces its target whole or not at all. The bytes go to a
// temporary file in the target's folder, which is renamed into place only
// after every byte has been written and confirmed. QSaveFile alone is not
// enough: its commit() reports success after a failed final write (on a full
// disk the target ends up empty), and a partly written piece leaves Qt's
// "Unknown error" instead of the system's reason. Here every write is
// checked, the last bytes are written before the commit, and any failure
// removes the temporary file, keeps the old target and says why.
//
// Inside a LongTask (long_task.h) each piece written keeps the windows alive;
// once the user cancels, the next write fails, and the commit or the next
// check throws RunCancelled after removing the temporary file.
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <functional>

namespace qtshared {

class CheckedSaveFile : public QIODevice {
public:
    // Writes `size` bytes of `data` to the temporary file, or fewer: returns
    // how many were written, or -1 with `reason` set to the system's text.
    // A shorter count is followed by another call with the rest.
    using FileWrite = std::function<qint64(QFileDevice& file, const char* data, qint64 size, QString& reason)>;

    explicit CheckedSaveFile(const QString& path);
    ~CheckedSaveFile() override;

    // Creates the temporary file. Throws SaveError (std::bad_alloc when the
    // memory for it cannot be had).
    void openForWriting();

    // Writes what is still held, then renames the temporary file into place.
    // Throws SaveError after removing the temporary file; also when an
    // earlier write failed.
    void commit();

    // Throws SaveError, after removing the temporary file, when a write has
    // failed: writing more would be in vain; RunCancelled when the task was
    // cancelled.
    void throwIfFailed();

    // Why the first failed write failed; empty while none has.
    const QString& failure() const { return failure_; }

    // The target's name, as given.
    QString targetName() const { return file_.fileName(); }

    // Replaces the write to the temporary file (tests inject failures); an
    // empty function restores the file's own write.
    static void setFileWrite(FileWrite write);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut(const char* data, qint64 size);
    bool writeHeld();
    void syncToDisk();
    [[noreturn]] void fail(const QString& reason);

    QSaveFile file_;
    QByteArray held_;
    QString failure_;
    bool cancelled_ = false;
};

}  // namespace qtshared
