#pragma once
// Records and helpers shared by the units of the embedded HTTP server.

#include <dirent.h>
#include <pthread.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "webserver/embhttp/embhttp.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace embhttp {

#define EMBHTTP_VERSION "2.0"
// TLS 1.2 suites when none are configured: forward secrecy and authenticated
// encryption only (TLS 1.3 keeps OpenSSL's own suites, all of that kind).
#define EMBHTTP_DEFAULT_CIPHERS "ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL"

typedef uint64_t big_int_t;

// Doubly linked circular list; the head lives in the owner.
struct llhead {
  llhead* prev;
  llhead* next;
};
inline void ll_init(llhead* h) { h->prev = h->next = h; }
inline bool ll_empty(const llhead* h) { return h->next == h; }
inline void ll_add_tail(llhead* h, llhead* n) {
  n->prev = h->prev;
  n->next = h;
  h->prev->next = n;
  h->prev = n;
}
inline void ll_del(llhead* n) {
  n->prev->next = n->next;
  n->next->prev = n->prev;
  n->prev = n->next = n;
}
#define LL_ENTRY(ptr, type, member) \
  reinterpret_cast<type*>(reinterpret_cast<char*>(ptr) - offsetof(type, member))
#define LL_FOREACH(head, lp) for (lp = (head)->next; lp != (head); lp = lp->next)
#define LL_FOREACH_SAFE(head, lp, tmp) \
  for (lp = (head)->next, tmp = lp->next; lp != (head); lp = tmp, tmp = lp->next)

// A text inside another buffer.
struct vec {
  const char* ptr;
  int len;
};

// Bits of parsed_headers::flags: what makes a request's framing doubtful.
enum : unsigned {
  HDR_LENGTH_MALFORMED = 1,   // Content-Length without digits, with trailing junk, or overflowing
  HDR_LENGTH_CONFLICT = 2,    // Content-Length given twice with different values
  HDR_TRANSFER_ENCODING = 4,  // a Transfer-Encoding header was present
  HDR_LENGTH_SEEN = 8,        // Content-Length was present
};

struct parsed_headers {
  big_int_t content_length;
  vec content_type;
  vec connection;
  time_t if_modified_since;
  vec remote_user;
  vec authorization;
  vec user_agent;
  vec referer;
  vec cookie;
  vec location;
  vec range;
  big_int_t status;
  vec transfer_encoding;
  unsigned flags;
};

// A stream's linear buffer.
struct io {
  char* buf;
  uint64_t size;
  uint64_t head;
  uint64_t tail;
  big_int_t total;
  uint64_t peak;  // the highest head so far: how much of the buffer has been touched
};

inline void io_clear(io* i) { i->head = i->tail = i->total = 0; }
inline char* io_space(io* i) { return i->buf + i->head; }
inline uint64_t io_space_len(const io* i) { return i->size - i->head; }
inline char* io_data(io* i) { return i->buf + i->tail; }
inline uint64_t io_data_len(const io* i) { return i->head - i->tail; }
inline void io_inc_head(io* i, uint64_t n) {
  i->head += n;
  i->total += n;
  if (i->head > i->peak) i->peak = i->head;
}
inline void io_inc_tail(io* i, uint64_t n) {
  i->tail += n;
  if (i->tail == i->head) i->head = i->tail = 0;
}
// Moves what the buffer holds to its front.
inline void io_compact(io* i) {
  const uint64_t n = i->head - i->tail;
  if (i->tail > 0 && n > 0) __builtin_memmove(i->buf, i->buf + i->tail, n);
  i->tail = 0;
  i->head = n;
}

struct stream;
struct conn;

struct io_class {
  const char* name;
  int (*read)(stream*, void* buf, size_t len);
  int (*write)(stream*, const void* buf, size_t len);
  void (*close)(stream*);
};

// Stream flags.
enum : unsigned {
  F_HEADERS_READ = 1,
  F_TLS_ACCEPTED = 2,
  F_READ = 4,
  F_WRITE = 8,
  F_CLOSED = 16,
  F_KEEP_OPEN = 32,
  F_ALWAYS_READY = 64,
  F_SUSPENDED = 128,
};

struct stream {
  conn* c;
  union {
    int fd;
    int sock;
    struct {
      int sock;
      SSL* ssl;
    } ssl;
    struct {
      DIR* dirp;
      char* path;
    } dir;
    struct {
      void* state;
      embhttp_callback_t callback;
      void* user_data;
    } emb;
    struct {
      int sock;
      pid_t pid;
      int output_ended;  // the program closed its output
    } cgi;
  } chan;
  struct io io;
  const struct io_class* io_class;
  int headers_len;
  big_int_t content_len;
  unsigned flags;
};

// A socket address with its length, room for IPv6.
struct usa {
  socklen_t len;
  union {
    sockaddr sa;
    sockaddr_in sin;
    sockaddr_in6 sin6;
  } u;
};

struct worker;

struct conn {
  llhead link;
  worker* w;
  embhttp_ctx* ctx;
  usa peer;
  time_t started;
  time_t expires;
  int local_port;
  int status;
  int method;
  char* uri;
  unsigned long http_major;
  unsigned long http_minor;
  char* request;
  char* headers;
  char* query;
  char* path_info;
  vec mime_type;
  parsed_headers hdrs;
  stream loc;
  stream rem;
  void* ssi;
  // Against clients that trickle, stall or never read, and bodies left unread.
  time_t head_deadline;     // the head must be complete by then
  time_t client_moved;      // last time bytes came from or went to the client
  big_int_t post_seen;      // body bytes read when the page callback was last called
  big_int_t body_taken;     // body bytes of the current request taken out of the rem buffer
  int heard_from;           // the client has sent a byte (of its TLS handshake, on a TLS port)
  int peer_counted;         // counted among its client's connections
  int must_close;           // close after the current answer
  int rem_eof;              // the client has closed its sending side
  int called_once;          // the page callback has been called for this request
  int head_looked_at;       // the head of the page's answer was read for its length and Connection line
  int send_blocked;         // a file sent straight to the socket waits for the socket to take more
  int pfd_rem;              // index of the client socket in this pass's poll set, or -1
  int pfd_loc;              // index of the local channel's socket, or -1
  int64_t resume_at_ms;     // a suspended callback is called again then (now_ms clock); 0: only by a wakeup
  time_t body_deadline;     // the request's body must be complete by then; 0: none
  // Closing after an answer while the client still sends a body nobody reads:
  // the answer is out and our sending side shut, and what the client still
  // sends is read and dropped until then (0: not closing that way), so that
  // closing with its data unread does not reset the connection before the
  // client has read the answer.
  time_t linger_until;
  big_int_t linger_left;    // bytes the client still owes of that body
  // Against clients that fill the connection table or the memory.
  int trusted;              // the embedding vouched for the client (embhttp_trust_connection)
  int served;               // an answer on this connection ended and it stayed for the next request
  big_int_t body_claim;     // bytes of the body budget held by the current request's body
  int claim_untrusted;      // that claim counts among those of clients nobody vouched for
  int head_refused;         // refused for a head longer than MAX_HEAD, of which the client may still send more
  int closable;             // the page lets its suspended request be closed for room (CLOSABLE_*; 0: never)
  int64_t closable_since_ms;  // when the page let it go (now_ms clock): the newest waiting request goes first
  int64_t accepted_ms;      // when the connection was accepted (now_ms clock)
  int wake_pending;         // embhttp_wakeup came for the suspended request: what it waited for is there
  time_t trim_after;        // when a kept connection that still waits gives its buffers' memory back
};

enum { METHOD_GET, METHOD_POST, METHOD_PUT, METHOD_DELETE, METHOD_HEAD };

struct listener {
  llhead link;
  embhttp_ctx* ctx;
  int sock;
  int is_ssl;
};

struct worker {
  llhead link;
  int num_conns;
  volatile int stop;
  int ctl[2];
  embhttp_ctx* ctx;
  llhead connections;
  int threaded;  // served by a thread of its own, not by embhttp_poll
  conn* spare;     // blocks of ended connections, kept for the next ones (linked through `link.next`)
  int num_spare;
};

struct registered_uri {
  llhead link;
  char* uri;
  embhttp_callback_t callback;
  void* user_data;
  big_int_t body_limit;  // largest body taken; 0: the input buffer's size
};

struct error_handler {
  llhead link;
  int code;
  embhttp_callback_t callback;
  void* user_data;
};

struct acl_rule {
  llhead link;
  uint32_t ip;
  uint32_t mask;
  char flag;
};

struct ssi_func {
  llhead link;
  char* name;
  embhttp_callback_t func;
  void* user_data;
};

// Live connections of one client: an IPv4 address (as its IPv4-mapped IPv6
// form) or an IPv6 /64 (the rest of the key zero); a slot with count 0 is free.
// The same for a client's network: an IPv4 /24 or an IPv6 /48.
struct peer_count {
  uint8_t key[16];
  int count;
};
enum { PEER_SLOTS = 2048 };
// What count_peer found.
enum { PEER_COUNTED, PEER_CLIENT_FULL, PEER_NETWORK_FULL };

enum { NUM_OPTIONS = 26 };

// Option indexes.
enum {
  OPT_ROOT = 0,
  OPT_INDEX_FILES = 1,
  OPT_PORTS = 2,
  OPT_DIR_LIST = 3,
  OPT_CGI_EXTENSIONS = 4,
  OPT_CGI_INTERPRETER = 5,
  OPT_CGI_ENV = 6,
  OPT_SSI_EXTENSIONS = 7,
  OPT_AUTH_REALM = 8,
  OPT_AUTH_GPASSWD = 9,
  OPT_AUTH_PUT = 10,
  OPT_ACCESS_LOG = 11,
  OPT_ERROR_LOG = 12,
  OPT_MIME_TYPES = 13,
  OPT_SSL_CERTIFICATE = 14,
  OPT_SSL_PROTOCOLS = 15,
  OPT_SSL_CIPHERS = 16,
  OPT_ALIASES = 17,
  OPT_ACL = 18,
  OPT_INETD = 19,
  OPT_UID = 20,
  OPT_CFG_URI = 21,
  OPT_PROTECT = 22,
  OPT_THREADS = 25,
};

struct embhttp_ctx {
  SSL_CTX* ssl_ctx;
  llhead registered_uris;
  llhead error_handlers;
  llhead acl;
  llhead ssi_functions;
  llhead listeners;
  llhead workers;
  FILE* access_log;
  FILE* error_log;
  char* options[NUM_OPTIONS];
  // Configuration page form token, random per process.
  char cfg_token[33];
  // Accepting paused until then after the process ran out of descriptors (ms clock).
  int64_t accept_paused_until_ms;
  int num_conns;  // connections of all workers
  int inetd_pending;
  int live_threads;  // worker threads not yet ended (stopped ones included)
  pthread_mutex_t peers_lock;  // guards peers, networks and the body budget: workers use them on their own threads
  peer_count peers[PEER_SLOTS];
  peer_count networks[PEER_SLOTS];
  big_int_t body_claimed;            // bytes of the body budget held by requests
  big_int_t body_claimed_untrusted;  // the part of it held by clients nobody vouched for
  int pages_only;                    // registered addresses only: no files, no password files (embhttp_pages_only)
};

// Limits against hostile clients.  A request head may take MAX_HEAD bytes of
// the client's buffer; a body that needs more holds a claim on the body budget.
enum { MAX_CONNECTIONS = 1024, MAX_FD = 16383, MAX_HEAD = 16384 };
extern int head_timeout;    // seconds for a complete head, from the start or the previous answer
extern int stall_timeout;   // seconds without progress while the client owes bytes or does not read
extern int idle_timeout;    // seconds without any progress otherwise
extern int quiet_timeout;   // seconds for a new connection's first byte (of its TLS handshake on a TLS port)
extern int client_limit;    // connections one client may hold at once; 0: no limit but the table's
extern int network_limit;   // connections one IPv4 /24 or IPv6 /48 may hold at once; 0: no limit but the table's
extern big_int_t body_budget;  // bytes all request bodies beyond MAX_HEAD may hold at once
extern int body_timeout;    // seconds for a request body, from its head, beside ...
extern int body_min_rate;   // ... one more second per this many bytes it announced

// One client's share of the connection table and its network's: counts a new
// connection of the peer (PEER_COUNTED), or counts nothing when the client
// already holds client_limit of them (PEER_CLIENT_FULL) or its network
// network_limit (PEER_NETWORK_FULL).
int count_peer(embhttp_ctx* ctx, const usa* peer);
void uncount_peer(embhttp_ctx* ctx, const usa* peer);
// How many bytes the client's stream may read into its buffer now: a head
// (and what came with it) at most MAX_HEAD, a body no more than it owes.
uint64_t rem_room(const conn* c);

// ---- text and system-call helpers ----
int format_bounded(char* buf, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
int vformat_bounded(char* buf, size_t size, const char* fmt, va_list ap);
void copy_bounded(char* dst, const char* src, size_t n);
char* dup_bounded(const char* src, size_t n);
char* dup_string(const char* src);
int compare_nocase(const char* a, const char* b, size_t n);
bool next_list_item(const char** list, vec* item);
bool has_extension(const char* path, const char* ext_list);
int set_nonblocking(int fd);
int set_close_on_exec(int fd);
const char* last_error_text();
int sys_open(const char* path, int flags, int mode);
int sys_stat(const char* path, struct stat* st);
int sys_mkdir(const char* path, int mode);
int sys_rename(const char* a, const char* b);
int sys_remove(const char* path);
char* sys_getcwd(char* buf, size_t size);

// ---- request heads ----
int get_headers_len(const char* buf, size_t len);
void parse_headers(const char* s, int len, parsed_headers* ph);
time_t parse_http_date(const char* s, int len);

// ---- logs ----
enum { LOG_FATAL = 1, LOG_WRITE = 2 };
extern time_t current_time;  // the server clock
void write_access_log(FILE* fp, const conn* c);
void log_error(int flags, const conn* c, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// The client's address as text: IPv4 and mapped IPv6 dotted, other IPv6 as inet_ntop writes it.
const char* peer_text(const usa* a, char* buf, size_t size);
// Copies text from a client for a log line: '"', '\\' and control bytes become \xHH.
void escape_log_text(const char* s, size_t len, char* dst, size_t size);

// ---- connections, streams, requests ----
enum { IO_BUF_SIZE = 1048576 };
enum { CMD_ADD_SOCKET = 0, CMD_WAKEUP = 1 };
extern const struct io_class io_socket, io_ssl, io_embedded;
void stop_stream(stream* s);
void read_stream(stream* s);
void write_stream(stream* from, stream* to);
// One service step; pipelined requests behind an answer are served in the
// same step until the ms clock (now_ms) reaches pipelined_until_ms.
void process_connection(conn* c, bool remote_ready, bool local_ready, int64_t pipelined_until_ms);
void add_socket(worker* w, int sock, int is_ssl);
void destroy_connection(conn* c);
// Whether the request asks for the connection to close after its answer
// ("Connection: close", or a protocol version before 1.1).
bool wants_close(const conn* c);
// A zeroed connection record with its two buffers, from the worker's spare
// blocks when it has one; null when no memory can be had.
conn* new_conn_block(worker* w);
// Gives the spare blocks back to the system (the worker is going away).
void release_spare_conns(worker* w);
worker* add_worker(embhttp_ctx* ctx);
// Asks a threaded worker to end; its thread closes its connections and frees it.
void stop_worker_thread(worker* w);
void ssl_handshake(stream* s);
void create_ssl_context(embhttp_ctx* ctx);
void parse_http_request(conn* c);
int url_decode(const char* src, int src_len, char* dst, int dst_size);
void dispatch_request(conn* c);
void send_error(conn* c, int status, const char* reason, const char* extra_headers = nullptr);
void setup_embedded_stream(conn* c, embhttp_callback_t cb, void* user_data);
bool embedded_waits_for_body(const conn* c);
bool match_pattern(const char* pattern, const char* path);
bool peer_allowed(const embhttp_ctx* ctx, const usa* a);
int64_t now_ms();

// ---- files, listings, digest logins ----
extern const struct io_class io_file, io_dir;
extern int nonce_lifetime;  // seconds a digest nonce stays good
void get_file(conn* c, const struct stat* st);
void get_dir(conn* c);
int put_dir(const char* path);
int open_put_target(const char* path);
int open_auth_file(conn* c, const char* path);  // 1 pass, 0 challenge, -1 challenge with a stale nonce
// Reads what changed in the directories known to hold no password file; once
// per poll pass, before its requests are served.
void note_auth_file_changes();
int check_put_permission(conn* c);
int check_digest(conn* c, FILE* fp);  // 1 match, 0 not, -1 match with an expired nonce
void send_digest_challenge(conn* c, bool stale);

// ---- CGI programs ----
extern const struct io_class io_cgi;
int prepare_environment(conn* c, const char* path);
void do_cgi(conn* c);

// ---- include pages ----
enum { SSI_LEVELS = 6, SSI_CMD_SIZE = 512 };
struct ssi_level {
  int state;     // 0 text, 1 collecting a possible directive, 2 copying a command's output, 3 a function's
  int skipping;  // the text of this level is hidden by a condition
  FILE* file;    // the page or included file being read
  char cmd[SSI_CMD_SIZE];
  big_int_t nbuf;  // characters in cmd
  int pipe;        // output of a running command, or -1
  pid_t pid;       // that command
};
struct ssi_state {
  struct conn* conn;
  int depth;  // level being read: 0 the page
  ssi_level levels[SSI_LEVELS];
};
// How includes are opened and commands run; the fuzz target records them instead.
struct ssi_hooks {
  FILE* (*open_include)(const char* path);                     // null with errno on failure
  int (*start_command)(conn* c, const char* cmd, pid_t* pid);  // the output's descriptor, or -1
  void (*wait_command)(pid_t pid);
};
extern ssi_hooks ssi_ops;
extern const struct io_class io_ssi;
// Answers an include page whose descriptor is in loc's chan.fd.
void setup_ssi(conn* c);
// Attaches the directive state over an open page; false without memory.
bool begin_ssi(conn* c, FILE* page);

// ---- options ----
struct option_row {
  int index;
  const char* name;
  const char* description;
  const char* default_value;
  void (*setter)(embhttp_ctx*, const char* value);
};
extern const option_row option_table[];
embhttp_ctx* new_context();
const option_row* find_option(const char* name);
void set_option(embhttp_ctx* ctx, const char* name, const char* value);
void set_option_now(embhttp_ctx* ctx, const char* name, const char* value);
bool is_true(const char* value);
vec get_mime_type(const embhttp_ctx* ctx, const char* name, int len);
void process_command_line(embhttp_ctx* ctx, char* argv[]);
[[noreturn]] void usage(const char* prog);
bool acl_allows(const embhttp_ctx* ctx, uint32_t addr);
// An IPv4 address of a peer in host order; false for a peer that has none.
bool peer_ipv4(const usa* a, uint32_t* addr);
void set_ports(embhttp_ctx* ctx, const char* value);
void set_threads(embhttp_ctx* ctx, const char* value);
void set_cfg_uri(embhttp_ctx* ctx, const char* value);
void set_inetd(embhttp_ctx* ctx, const char* value);
void set_uid(embhttp_ctx* ctx, const char* value);
void set_access_log(embhttp_ctx* ctx, const char* value);
void set_error_log(embhttp_ctx* ctx, const char* value);
void set_acl(embhttp_ctx* ctx, const char* value);

std::string html_escape(const char* s);

}  // namespace embhttp
