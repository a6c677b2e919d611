#pragma once

#include <filesystem>

/// Installs stand-ins for the attribution, social, crash and engine analytics services. Each notes what it is sent in
/// one EventJournal, under the receiver "attribution", "social", "crash" or "engine". Nothing leaves the machine.
void InstallLocalReceivers(const std::filesystem::path& journalFile);
