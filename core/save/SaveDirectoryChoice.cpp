/*
 * Picks the save directory by a chain of early returns over three paths and four existence flags,
 * without touching the file system. An empty new path is handled first, then a remembered path
 * that differs from the new one, and last the case where nothing is remembered or both are equal.
 * The order matters, because each later test relies on the earlier ones having returned. The
 * result is only a decision: storing the path and moving files are left to the caller.
 */
#include "core/save/SaveDirectoryChoice.h"

#include <fmt/format.h>

#include <utility>

namespace {

SaveDirectoryChoice Use(std::string path, bool store, std::string code = {}, std::string message = {}) {
    SaveDirectoryChoice choice;
    choice.path = std::move(path);
    choice.store = store;
    choice.code = std::move(code);
    choice.message = std::move(message);
    return choice;
}

// The empty path comes with `store` false, so the caller is not asked to remember an empty
// directory.
SaveDirectoryChoice ReportOnly(std::string code, std::string message) {
    return Use({}, false, std::move(code), std::move(message));
}

}  // namespace

SaveDirectoryChoice SaveDirectoryChoice::Choose(const std::string& newPath, const std::string& oldPath,
                                                const std::string& nativePath, const Facts& facts) {
    if (newPath.empty()) {
        // `store` stays false because the old path is already the remembered one.
        if (!oldPath.empty() && facts.oldExists)
            return Use(oldPath, false, "_K1_",
                       fmt::format("Сгенерированный путь <{0}> пустой. Работаем по старому пути.", newPath));
        if (facts.nativeExists)
            return Use(nativePath, true, "_K2_",
                       fmt::format("Сгенерированный путь <{0}> пустой. Старый путь <{1}> не заполнен. Нативный путь "
                                   "<{2}> найден",
                                   newPath, oldPath, nativePath));
        return ReportOnly("_K3_", fmt::format("Сгенерированный путь <{0}> пустой. Старый путь <{1}> не заполнен. "
                                              "Нативный путь <{2}> НЕ НАЙДЕН",
                                              newPath, oldPath, nativePath));
    }
    // Equal paths skip this block: with both "/a" there is nothing to move, and `newExists`
    // answers for both.
    if (!oldPath.empty() && oldPath != newPath) {
        if (facts.oldExists && facts.newExists) {
            SaveDirectoryChoice choice =
                Use(newPath, true, "_K4_", "Пути не равны. Старый путь заполнен и существует и новый тоже.");
            choice.moveFromOld = true;
            return choice;
        }
        // The old path stays remembered, so a later run that finds both directories reaches the
        // branch above and asks for the move.
        if (facts.oldExists)
            return Use(oldPath, false, "_K5_",
                       "Пути не равны. Старый путь заполнен и существует а новый НЕ СУЩЕСТВУЕТ.");
        if (facts.newExists) {
            // Silent switch: the save is already in the new directory, and once that is stored the
            // next run sees equal paths.
            if (facts.mainFileInNew) return Use(newPath, true);
            return Use(newPath, true, "_K6_",
                       "Пути не равны. Старый путь заполнен и НЕ СУЩЕСТВУЕТ и новый существует НО СОХРАНЯЛКИ НЕТ.");
        }
        if (facts.nativeExists)
            return Use(nativePath, true, "_K7_",
                       fmt::format("Пути не равны. Старый путь заполнен и НЕ СУЩЕСТВУЕТ и новый НЕ СУЩЕСТВУЕТ, но "
                                   "существует нативный <{0}>.",
                                   nativePath));
        return ReportOnly("_K8_", fmt::format("Пути не равны. Старый путь заполнен и НЕ СУЩЕСТВУЕТ и новый НЕ "
                                              "СУЩЕСТВУЕТ и нативный НЕ СУЩЕСТВУЕТ <{0}>.",
                                              nativePath));
    }
    if (facts.newExists) return Use(newPath, true);
    if (facts.nativeExists)
        return Use(nativePath, true, "_K9_",
                   fmt::format("Новый путь не пустой. Новый путь не найден. Но существует нативный путь <{0}>",
                               nativePath));
    return ReportOnly("_K10_",
                      fmt::format("Новый путь не пустой. Новый путь не найден. Нативный путь НЕ СУЩЕСТВУЕТ <{0}>",
                                  nativePath));
}
