#!/usr/bin/env python3
"""Local stand-in for the operator's services: the login web service and the
game server, on 127.0.0.1 only, for tests and the demo.

    standin.py [--scenario NAME] [--web-port N] [--game-ports P U]
               [--time-limit S] [--transcript FILE] [--compression 0|1|2]
               [--game-scenario-file FILE]

Ports 0 (the default) pick free ports. Once serving, one JSON line on stdout
tells the ports, the login URL and the session key. The program stops by
itself after the time limit (or on SIGINT/SIGTERM) and leaves the transcript
of everything it received in FILE. SIGUSR1 closes the links of every open
game session without a message (event "sessions_dropped"); the listeners
and the web service stay up. With --game-scenario-file, each new game
connection takes its scenario from FILE's one line "SCENARIO [ARGUMENT]"
(read when the connection comes; absent or empty: --scenario), so that one
run can meet several game-server behaviours; the web service keeps
--scenario.
"""

import argparse
import json
import os
import signal
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gameserver import GameServer  # noqa: E402
from scenario import MAX_TIME_LIMIT, SCENARIOS, Config, Transcript  # noqa: E402
from webservice import WebService  # noqa: E402
import webcontent  # noqa: E402


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--scenario", default="normal", choices=sorted(SCENARIOS))
    parser.add_argument("--web-port", type=int, default=0)
    parser.add_argument("--game-ports", type=int, nargs=2, default=(0, 0), metavar=("PROTECTED", "UNPROTECTED"))
    parser.add_argument("--time-limit", type=float, default=60.0,
                        help="seconds until the stand-in stops by itself (at most %d)" % MAX_TIME_LIMIT)
    parser.add_argument("--transcript", help="JSON file of everything received")
    parser.add_argument("--compression", type=int, choices=(0, 1, 2), default=2,
                        help="0 none, 1 one deflate stream per packet, 2 one stream per session")
    parser.add_argument("--ping-interval", type=float, default=10.0, help="seconds between the server's pings")
    parser.add_argument("--session-key", help="the web session key (default: random)")
    parser.add_argument("--tutorial-dir", help="the folder whose files /tutorial/<file> serves")
    parser.add_argument("--analyser-scale", type=float, default=1.0,
                        help="the analysers stream's times multiplied by this (tests shorten it)")
    parser.add_argument("--world-type", type=int, choices=range(5), default=0,
                        help="the world type the login success names (0 open PvP, 1 optional PvP, 2 hardcore PvP, "
                             "3 retro open PvP, 4 retro hardcore PvP)")
    parser.add_argument("--game-scenario-file",
                        help="a file whose line \"SCENARIO [ARGUMENT]\" names each new game connection's scenario")
    parser.add_argument("--list-scenarios", action="store_true")
    arguments = parser.parse_args(argv)
    for port in [arguments.web_port] + list(arguments.game_ports):
        if not 0 <= port <= 65535:
            parser.error("port %d out of range" % port)
    if not 0 < arguments.analyser_scale <= 1:
        parser.error("--analyser-scale must be above 0 and at most 1")
    if not 0 < arguments.time_limit <= MAX_TIME_LIMIT:
        parser.error("--time-limit must be above 0 and at most %d" % MAX_TIME_LIMIT)
    return arguments


class Standin:
    def __init__(self, config, transcript, web_port=0, game_ports=(0, 0)):
        self.config = config
        self.transcript = transcript
        self.stop_event = threading.Event()
        self.game = GameServer(config, transcript, self.stop_event, game_ports)
        self.web = WebService(config, transcript, web_port)
        # The game server's store messages name the image base on this port.
        config.store_image_base = self.web_url(webcontent.STORE_IMAGE_PREFIX.rstrip("/"))

    def start(self):
        self.game.start()
        self.web.start()

    def announcement(self):
        return {
            "scenario": self.config.scenario,
            "host": self.config.host,
            "web_port": self.web.port,
            "login_url": "http://%s:%d/login" % (self.config.host, self.web.port),
            "tutorial_progress_url": "http://%s:%d/clientservices/tutorialprogress.php" % (self.config.host,
                                                                                          self.web.port),
            "tutorial_url": "http://%s:%d/tutorial/" % (self.config.host, self.web.port),
            "client_web_service_url": self.web_url(webcontent.CLIENT_WEB_SERVICE_PATH),
            "account_creation_url": self.web_url(webcontent.ACCOUNT_CREATION_PATH),
            "recaptcha_v2_url": self.web_url(webcontent.CHALLENGE_V2_PATH),
            "recaptcha_v3_url": self.web_url(webcontent.CHALLENGE_V3_PATH),
            "store_image_base": self.web_url(webcontent.STORE_IMAGE_PREFIX.rstrip("/")),
            "protected_port": self.config.protected_port,
            "unprotected_port": self.config.unprotected_port,
            "session_key": self.config.session_key,
        }

    def web_url(self, path):
        return "http://%s:%d%s" % (self.config.host, self.web.port, path)

    def run(self, time_limit):
        # A signal may land on any of the service threads; Python runs its
        # handler only once the main thread wakes, so the main thread wakes often.
        deadline = time.monotonic() + time_limit
        while not self.stop_event.is_set():
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                break
            self.stop_event.wait(min(remaining, 0.1))
        self.stop()

    def stop(self):
        self.stop_event.set()
        self.game.stop()
        self.web.stop()


def main(argv):
    arguments = parse_arguments(argv)
    if arguments.list_scenarios:
        for name in sorted(SCENARIOS):
            print("%-24s %s" % (name, SCENARIOS[name]))
        return 0
    config = Config(arguments.scenario, session_key=arguments.session_key,
                    compression=arguments.compression, ping_interval=arguments.ping_interval,
                    tutorial_dir=arguments.tutorial_dir, analyser_scale=arguments.analyser_scale,
                    world_type=arguments.world_type, game_scenario_file=arguments.game_scenario_file)
    transcript = Transcript(arguments.transcript)
    standin = Standin(config, transcript, arguments.web_port, arguments.game_ports)
    signal.signal(signal.SIGTERM, lambda *_: standin.stop_event.set())
    signal.signal(signal.SIGINT, lambda *_: standin.stop_event.set())
    # The handler runs on the main thread, which may be inside the
    # transcript's lock at that moment: the closing happens on a thread of its own.
    signal.signal(signal.SIGUSR1, lambda *_: threading.Thread(
        target=standin.game.drop_sessions, args=("SIGUSR1",), daemon=True).start())
    standin.start()
    transcript.record("standin", "started", epoch=round(transcript.epoch, 3), **standin.announcement())
    print(json.dumps(standin.announcement()), flush=True)
    standin.run(arguments.time_limit)
    transcript.record("standin", "stopped")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
