#pragma once
// A temporary folder for the media files a test makes.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zandrel::test {

class TempMediaFolder {
public:
    // Writes the file and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

} // namespace zandrel::test
