// Direct access to state queues through the lqm library, for preparing and
// inspecting them around runs of the program.
#pragma once

#include <string>
#include <vector>

struct QueuedMessage {
  std::string correlId;  // up to the first zero byte
  std::string data;
  bool operator==(const QueuedMessage&) const = default;
};

// Replaces the queue's messages with `messages`, in one unit of work.
void replaceMessages(const std::string& queue, const std::vector<QueuedMessage>& messages);

// The queue's messages in queue order, nothing removed.
std::vector<QueuedMessage> browseMessages(const std::string& queue);

// Runs SQLite's integrity check on every database under `root`; returns the
// problems found (empty when all are sound).
std::string integrityProblems(const std::string& root);
