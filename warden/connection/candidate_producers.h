#pragma once

#include <string>
#include <vector>

#include "warden/connection/connection_candidate.h"

// Turn the server address as the user typed it into candidates to test. Each producer
// appends to `out` and returns 0, or returns -1 (with `out` unchanged) when the input is not
// of its form. Log lines go to the component "conn_finder".

// An IPv4 literal with an optional ":port" (kDefaultServerPort without one).
int tryIpv4Literal(const std::string& input, std::vector<ConnectionCandidate>& out);
// An IPv6 literal, bracketed with an optional ":port" or bare; written as eight groups.
int tryIpv6Literal(const std::string& input, std::vector<ConnectionCandidate>& out);
// A host name with at least one dot and an optional ":port", resolved.
int tryDomainName(const std::string& input, std::vector<ConnectionCandidate>& out);
// Any host name with an optional ":port", resolved.
int tryLocalResolve(const std::string& input, std::vector<ConnectionCandidate>& out);
// Every IPv4 and IPv6 address the system's resolver gives for the host, in its order.
int resolveHost(const std::string& host, int port, std::vector<ConnectionCandidate>& out);

// Splits "host:port" at the last colon. Without a colon, or with an empty port text, `port`
// keeps its value. -1 (logged) when the port text is not decimal digits or is past 65535.
int splitHostAndPort(const std::string& input, std::string& host, int& port);
