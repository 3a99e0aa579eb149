// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// An exclusive lock on a file, for its lifetime, shared by every process
// that takes it the same way (flock), so that writers of the file take
// turns. The file is created empty when missing (its folder never is).
// A writer that replaces the file by renaming a new one over it leaves the
// next holder locking the old one: the lock is taken only on the file the
// path names at the moment it is held.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    [[nodiscard]] bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace host
