// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contents of the registry as one text file in the Windows ".reg" export format:
// a header line ("REGEDIT4", or "Windows Registry Editor Version 5.00"), then sections
// "[HKEY_...\path]", each followed by its values: "Name"="text", "Name"=dword:0000000c,
// "Name"=hex:01,02 and "Name"=hex(b):..., with "@" for the unnamed value, hex data
// continued over lines that end in "\", and ";" comment lines.
//
// Every value keeps its type number and its data bytes, so the values of other programs
// survive a parse and a serialize unchanged. The file's encoding is kept too: single-byte
// text is carried byte for byte (whatever code page wrote it), a UTF-8 byte-order mark is
// kept, and UTF-16LE files (with their byte-order mark) are written back as UTF-16LE.
//
// Key and value names match ignoring letter case; in a single-byte file, whose code page
// is unknown, only ASCII letters. A key exists when it has a section or is the parent of
// one. Names passed in are Unicode; in a single-byte file they are stored as UTF-8.
//
// parse() never crashes or loops on hostile input: it refuses anything that is not a
// well-formed hive (no header, a line that does not parse, a deletion entry, a key deeper
// than 512 levels or with a name part over 255 characters, an unknown root) and says why.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace Lumora {

class Hive
{
public:
    enum Type : quint32 {
        RegNone = 0,
        RegSz = 1,
        RegExpandSz = 2,
        RegBinary = 3,
        RegDword = 4,
        RegMultiSz = 7,
        RegQword = 11,
    };

    enum class Encoding { SingleByte, Utf8WithBom, Utf16Le };

    struct Data
    {
        quint32 type = RegNone;
        QByteArray bytes; // as the registry holds them; strings end in their terminator
    };

    // An empty hive in the "REGEDIT4" single-byte form.
    Hive();

    // Largest file parse() takes. A registry file for a handful of programs is a few KiB;
    // the limit keeps a hostile file from costing more than a fraction of a second.
    static constexpr qsizetype MaxFileSize = 1024 * 1024;

    // The hive in bytes, or nothing with the reason in *problem when they are not one.
    static std::optional<Hive> parse(const QByteArray &bytes, QString *problem = nullptr);
    QByteArray serialize() const;

    Encoding encoding() const { return m_encoding; }

    // True when path ("HKEY_LOCAL_MACHINE\Software\...") is a key path a hive can hold.
    static bool isValidKeyPath(const QString &path);

    bool hasKey(const QString &path) const;
    // Adds an empty section for path unless the key has one. path must be valid.
    void addKey(const QString &path);

    std::optional<Data> value(const QString &keyPath, const QString &name) const;
    // Sets the value, replacing one of any type; adds the key's section when missing.
    void setValue(const QString &keyPath, const QString &name, const Data &data);

private:
    struct Value
    {
        QString name;
        Data data;
    };
    struct Key
    {
        QString path;
        QList<Value> values;
        QHash<QString, qsizetype> index; // folded value name -> position in values
    };

    QString toFileForm(const QString &name) const;
    QString fold(QStringView name) const;
    Key &keyFor(const QString &fileFormPath);
    const Key *findKey(const QString &fileFormPath) const;
    void putValue(Key &key, const QString &fileFormName, const Data &data);
    QByteArray stringData(const QString &text) const;
    std::optional<QString> dataAsString(const QByteArray &bytes) const;
    QString valueLine(const Value &value) const;

    Encoding m_encoding = Encoding::SingleByte;
    QString m_header;
    QList<Key> m_keys;
    QHash<QString, qsizetype> m_keyIndex; // folded path -> position in m_keys
};

} // namespace Lumora
