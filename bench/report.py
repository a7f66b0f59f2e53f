#!/usr/bin/env python3
"""Turns the Google Benchmark JSON files of one scripts/bench run into the
table of figures: each measured value beside the reference measured in the
same run, their ratio, the goal and whether it is met. Exits with 1 when a
goal is missed, and stops at once when a benchmark failed to do its work.

Usage: report.py RESULTS_DIR
"""

import json
import os
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(results, program):
    """Benchmarks of one program by name; with repetitions, their medians."""
    path = os.path.join(results, program + ".json")
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for bench in data["benchmarks"]:
        if bench.get("error_occurred"):
            raise SystemExit(f"{program}: {bench['name']}: {bench.get('error_message')}")
        name = bench["run_name"]
        if bench.get("run_type") == "aggregate":
            if bench.get("aggregate_name") == "median":
                runs[name] = bench
        else:
            runs.setdefault(name, bench)
    return runs


def find(runs, prefix):
    matches = [run for name, run in runs.items() if name == prefix or name.startswith(prefix + "/")]
    if len(matches) != 1:
        raise SystemExit(f"expected one benchmark named {prefix}, found {len(matches)}")
    return matches[0]


def ms(run):
    return run["real_time"] * TO_MS[run["time_unit"]]


def fmt_ms(value):
    return f"{value:,.0f} ms" if value >= 100 else f"{value:,.2f} ms"


def fmt_mb(value):
    return f"{value / 1e6:,.1f} MB"


def verdict(met):
    return "met" if met else "MISSED"


def load_average(results, moment):
    """The one-minute load average that scripts/bench noted at a moment."""
    with open(os.path.join(results, f"loadavg-{moment}")) as f:
        return float(f.read().split()[0])


def command_line_rows(runs, cores, row):
    """The command line: one export from start to exit, a batch of 200 rows
    on one job and on two, its memory, and Inkscape beside it."""
    line = ms(find(runs, "BM_CommandLineExportPdf"))
    opened = ms(find(runs, "BM_InProcessOpenExportPdf"))
    inside = ms(find(runs, "BM_InProcessExports"))
    bare = ms(find(runs, "BM_BareApplicationStart"))
    reference = opened + bare
    row("Command-line export to PDF, start to exit", fmt_ms(line),
        f"{fmt_ms(opened)} open+export in-process + {fmt_ms(bare)} bare start",
        f"{line / reference:.2f}x", "<= 1.3x", verdict(line / reference <= 1.3))
    one = find(runs, "BM_Batch/1")
    two = find(runs, "BM_Batch/2")
    rows = 200
    row(f"Batch of {rows} to PDF, one job", fmt_ms(ms(one)),
        f"{fmt_ms(inside)} {rows} in-process", f"{ms(one) / inside:.2f}x",
        "<= 1.15x", verdict(ms(one) / inside <= 1.15))
    # Two jobs can only halve the time where there are two cores.
    two_ratio = ms(two) / ms(one)
    row(f"Batch of {rows} to PDF, --jobs 2", fmt_ms(ms(two)), fmt_ms(ms(one)) + " one job",
        f"{two_ratio:.2f}x", "<= 0.6x" if cores >= 2 else "info (one core)",
        verdict(two_ratio <= 0.6) if cores >= 2 else "info")
    rise = one["peak_bytes"] - one["baseline_bytes"]
    budget = one["decoded_bytes"] + one["page_bytes"]
    row(f"Batch peak memory over the program's own", fmt_mb(rise),
        fmt_mb(budget) + " photo + page", f"{rise / budget:.2f}x", "<= 1.2x",
        verdict(rise / budget <= 1.2))
    for kind in ("png", "pdf"):
        peer = find(runs, f"BM_Peer/{kind}")
        if peer["peer_installed"]:
            row(f"Against Inkscape, {kind.upper()}", fmt_ms(peer["ours_ms"]),
                fmt_ms(peer["peer_ms"]) + " inkscape", f"{peer['ours_ms'] / peer['peer_ms']:.2f}x",
                "info", "info")
        else:
            row(f"Against Inkscape, {kind.upper()}", fmt_ms(peer["ours_ms"]),
                "Inkscape not installed", "-", "info", "info")


def main():
    results = sys.argv[1]
    cores = os.cpu_count() or 1
    load_start = load_average(results, "start")
    load_end = load_average(results, "end")
    # Before the run nothing else should be working; at its end the run's
    # own single-threaded work has raised the average by about one.
    busy = load_start > 0.5 * cores or load_end > cores
    cover = load(results, "bench_cover")
    export = load(results, "bench_export")
    memory = load(results, "bench_memory")
    coverfile = load(results, "bench_coverfile")
    recovery = load(results, "bench_recovery")
    endurance = load(results, "bench_endurance")
    startup_x11 = load(results, "bench_startup_x11")
    startup_offscreen = load(results, "bench_startup_offscreen")

    rows = []

    def row(figure, measured, reference, ratio, goal, status):
        rows.append((figure, measured, reference, ratio, goal, status))

    # Typing, into the real window's body editor, each until its frame is painted.
    t1 = ms(find(cover, "BM_Typing/1000"))
    t10 = ms(find(cover, "BM_Typing/10000"))
    t20 = ms(find(cover, "BM_Typing/20000"))
    bare20 = ms(find(cover, "BM_TypingBareEditor/20000"))
    row("Typing, 10,000-char body", fmt_ms(t10), fmt_ms(t1) + " at 1,000",
        f"{t10 / t1:.1f}x", "info (text 10x)", "info")
    row("Typing, 20,000-char body", fmt_ms(t20), "16 ms frame", f"{t20 / 16:.2f}",
        "<= 16 ms", verdict(t20 <= 16))
    row("  ... against the bare editor", fmt_ms(t20), fmt_ms(bare20) + " bare editor",
        f"{t20 / bare20:.2f}x", "info", "info")
    row("Typing growth, 20,000 vs 1,000", fmt_ms(t20), fmt_ms(t1) + " at 1,000",
        f"{t20 / t1:.1f}x", "<= 20x (text 20x)", verdict(t20 / t1 <= 20))

    # Opening a photo, against the decoder writing into memory already in place.
    opened = ms(find(cover, "BM_OpenPhoto"))
    warm = ms(find(cover, "BM_DecodePhotoWarm"))
    decoded = ms(find(cover, "BM_DecodePhoto"))
    row("Warm decode of the 24 MP photo", fmt_ms(warm), "touched buffer", "-",
        "reference", "info")
    row("Opening the 24 MP photo", fmt_ms(opened), fmt_ms(warm) + " warm decode",
        f"{opened / warm:.2f}x", "<= 1.15x", verdict(opened / warm <= 1.15))
    row("  ... against a plain decode", fmt_ms(opened), fmt_ms(decoded) + " new QImage",
        f"{opened / decoded:.2f}x", "info", "info")

    # Cover files holding the 24 MP photo.
    saved = ms(find(coverfile, "BM_SaveCover"))
    copied = ms(find(coverfile, "BM_CopyPhotoFile"))
    row("Saving a cover with the 24 MP photo", fmt_ms(saved), fmt_ms(copied) + " safe copy of photo",
        f"{saved / copied:.2f}x", "<= 1.5x", verdict(saved / copied <= 1.5))
    cover_opened = ms(find(coverfile, "BM_OpenCover"))
    photo_loaded = ms(find(coverfile, "BM_LoadPhoto"))
    row("Opening a cover with the 24 MP photo", fmt_ms(cover_opened),
        fmt_ms(photo_loaded) + " photo file alone", f"{cover_opened / photo_loaded:.2f}x",
        "<= 1.05x", verdict(cover_opened / photo_loaded <= 1.05))

    # Keeping the cover for recovery, with the 24 MP photo on the cover.
    kept = ms(find(recovery, "BM_ChangeKept"))
    not_kept = ms(find(recovery, "BM_ChangeNotKept"))
    row("Change with recovery on", fmt_ms(kept), fmt_ms(not_kept) + " recovery off",
        f"{kept / not_kept:.2f}x", "<= 1.1x", verdict(kept / not_kept <= 1.1))
    per_change = find(recovery, "BM_BytesPerTextChange")
    written = per_change["bytes_per_change"]
    description = per_change["description_bytes"]
    row("Bytes written per text change", f"{written:,.0f} B", f"{description:,.0f} B description",
        f"{written / description:.2f}x", "<= 2x", verdict(written / description <= 2))

    # Dragging; a frame with the photo costs about five of the bare page.
    drag = ms(find(cover, "BM_DragRepaint"))
    drag_empty = ms(find(cover, "BM_DragRepaintNoPhoto"))
    row("Drag frame, 600x800 preview", fmt_ms(drag), fmt_ms(drag_empty) + " no photo",
        f"{drag / drag_empty:.2f}x", "<= 6x", verdict(drag / drag_empty <= 6))
    zoom = ms(find(cover, "BM_ZoomRepaint"))
    row("Zoom step, 600x800 preview", fmt_ms(zoom), fmt_ms(drag) + " drag frame",
        f"{zoom / drag:.2f}x", "<= 1.5x", verdict(zoom / drag <= 1.5))

    # Export.
    png = find(export, "BM_ExportPng")
    png_default = find(export, "BM_SavePngDefault")
    render = ms(find(export, "BM_RenderCover"))
    png_ratio = ms(png) / ms(png_default)
    row("PNG export", fmt_ms(ms(png)), fmt_ms(ms(png_default)) + " default save",
        f"{png_ratio:.2f}x", "<= 0.2x", verdict(png_ratio <= 0.2))
    # What the export would take on one core of this machine, had it no others.
    row(f"  ... its time times {cores} cores", fmt_ms(ms(png) * cores),
        fmt_ms(ms(png_default)) + " default save", f"{ms(png) * cores / ms(png_default):.2f}x",
        "info", "info")
    cpu_ratio = png["cpu_time"] / png_default["cpu_time"]
    row("PNG export, CPU time", f"{png['cpu_time'] * TO_MS[png['time_unit']]:,.0f} ms",
        f"{png_default['cpu_time'] * TO_MS[png_default['time_unit']]:,.0f} ms default save",
        f"{cpu_ratio:.2f}x", "info", "info")
    encode = ms(png) - render
    encode_default = ms(png_default) - render
    encode_ratio = encode / encode_default
    row("PNG encoding alone", fmt_ms(encode), fmt_ms(encode_default) + " default",
        f"{encode_ratio:.2f}x", "<= 0.33x", verdict(encode_ratio <= 1 / 3))
    size, size_default = png["bytes"], png_default["bytes"]
    row("PNG file size", fmt_mb(size), fmt_mb(size_default) + " default",
        f"{size / size_default:.3f}x", "<= 1x", verdict(size <= size_default))
    identical = png_default.get("identical") == 1
    row("PNG pixels", "identical" if identical else "DIFFERENT", "default save", "-",
        "identical", verdict(identical))
    png_framed = ms(find(export, "BM_ExportPngFramed"))
    row("PNG export, photo zoomed and turned", fmt_ms(png_framed), fmt_ms(ms(png)) + " fitted",
        f"{png_framed / ms(png):.2f}x", "<= 1.1x", verdict(png_framed / ms(png) <= 1.1))
    stall = find(export, "BM_ExportPngStall")
    row("Longest stall of the window, PNG export", fmt_ms(stall["stall_ms"]),
        fmt_ms(ms(stall)) + " whole export", "-", "<= 50 ms", verdict(stall["stall_ms"] <= 50))
    jpeg = ms(find(export, "BM_ExportJpeg"))
    jpeg_default = ms(find(export, "BM_SaveJpegDefault"))
    row("JPEG export", fmt_ms(jpeg), fmt_ms(jpeg_default) + " default save",
        f"{jpeg / jpeg_default:.2f}x", "info", "info")
    pdf = find(export, "BM_ExportPdf")
    pdf_empty = find(export, "BM_ExportPdfNoPhoto")
    pdf_toolkit = find(export, "BM_ExportPdfToolkit")
    row("PDF export", f"{fmt_ms(ms(pdf))}, {fmt_mb(pdf['bytes'])}",
        fmt_ms(ms(pdf_empty)) + " no photo", f"{ms(pdf) / ms(pdf_empty):.1f}x", "info", "info")
    pdf_ratio = ms(pdf) / ms(pdf_toolkit)
    row("PDF export against the toolkit's", fmt_ms(ms(pdf)),
        fmt_ms(ms(pdf_toolkit)) + " toolkit re-encoding", f"{pdf_ratio:.2f}x", "<= 0.5x",
        verdict(pdf_ratio <= 0.5))
    pdf_growth = pdf["bytes"] - pdf["photo_bytes"]
    row("PDF size beyond the photo file", fmt_mb(pdf_growth), fmt_mb(pdf["photo_bytes"]) + " photo",
        "-", "<= 1 MB", verdict(pdf_growth <= 1024 * 1024))
    pdf_print = find(export, "BM_ExportPdfPrint")
    print_growth = pdf_print["bytes"] - pdf_print["photo_bytes"]
    row("PDF for print, size beyond the photo file", fmt_mb(print_growth),
        fmt_mb(pdf_print["photo_bytes"]) + " photo", "-", "<= 1.5 MB",
        verdict(print_growth <= 1.5 * 1024 * 1024))
    bare = ms(find(coverfile, "BM_RewriteBarePdf"))
    for standard, argument, export_ms in (("PDF/A-3b", "0", ms(pdf)), ("PDF/X-4", "1", ms(pdf_print))):
        claimed = ms(find(coverfile, "BM_ClaimPdfStandard/" + argument))
        cost = max(claimed - bare, 0.0)
        ratio = export_ms / max(export_ms - cost, 1e-9)
        row(f"PDF export claiming {standard}, against the same without it", fmt_ms(export_ms),
            fmt_ms(export_ms - cost) + f" without ({fmt_ms(cost)} the standard)",
            f"{ratio:.2f}x", "<= 1.2x", verdict(ratio <= 1.2))
    pdf_framed = find(export, "BM_ExportPdfFramed")
    framed_growth = pdf_framed["bytes"] - pdf_framed["photo_bytes"]
    row("PDF size beyond the photo, zoomed", fmt_mb(framed_growth),
        fmt_mb(pdf_framed["photo_bytes"]) + " photo", "-", "<= 1 MB",
        verdict(framed_growth <= 1024 * 1024))
    pdf_opened = ms(find(coverfile, "BM_OpenCoverPdf"))
    row("Opening a cover from its PDF", fmt_ms(pdf_opened), fmt_ms(cover_opened) + " cover file",
        f"{pdf_opened / cover_opened:.2f}x", "<= 1.2x", verdict(pdf_opened / cover_opened <= 1.2))

    # Start-up.
    # Offscreen, the first paint is mostly the toolkit's first text layout of
    # the form, which the form itself fixes: shown, without a goal.
    for label, runs, goal in (("X11/Xvfb", startup_x11, 1.25),
                              ("offscreen", startup_offscreen, None)):
        mine = ms(find(runs, "BM_Startup/quillbay"))
        bare = ms(find(runs, "BM_Startup/bare_window"))
        row(f"Start-up to first paint, {label}", fmt_ms(mine), fmt_ms(bare) + " bare window",
            f"{mine / bare:.2f}x", f"<= {goal}x" if goal else "info",
            verdict(mine / bare <= goal) if goal else "info")
    german = ms(find(startup_x11, "BM_Startup/quillbay_german"))
    english = ms(find(startup_x11, "BM_Startup/quillbay"))
    row("Start-up in German, X11/Xvfb", fmt_ms(german), fmt_ms(english) + " English",
        f"{german / english:.2f}x", "<= 1.05x", verdict(german / english <= 1.05))

    command_line_rows(load(results, "bench_commandline"), cores, row)

    # Memory.
    mem = find(memory, "BM_PhotoMemory")
    photo = mem["decoded_bytes"]
    open_copies = mem["open_copies"]
    row("Peak memory opening the photo", fmt_mb(open_copies * photo) + " over baseline",
        fmt_mb(photo) + " decoded", f"{open_copies:.2f}x",
        "<= 1.2x", verdict(open_copies <= 1.2))
    row("  ... and painting the preview", fmt_mb(mem["shown_copies"] * photo) + " over baseline",
        fmt_mb(photo) + " decoded", f"{mem['shown_copies']:.2f}x",
        "<= 1.2x", verdict(mem["shown_copies"] <= 1.2))
    row("  ... opening it again over itself", fmt_mb(mem["replace_copies"] * photo) + " more",
        fmt_mb(photo) + " decoded", f"{mem['replace_copies']:.2f}x", "info", "info")

    bomb = find(memory, "BM_IconBombRefused")
    row("Refusing the icon bomb", fmt_ms(bomb["refuse_ms"]), fmt_ms(bomb["open_ms"]) + " photo open",
        f"{bomb['refuse_ms'] / bomb['open_ms']:.3f}x", "<= 500 ms", verdict(bomb["refuse_ms"] <= 500))
    row("  ... its peak memory", fmt_mb(bomb["refuse_rise_bytes"]) + " over baseline",
        fmt_mb(photo) + " decoded", f"{bomb['refuse_rise_bytes'] / photo:.3f}x", "<= 50 MB",
        verdict(bomb["refuse_rise_bytes"] <= 50e6))

    framing = find(memory, "BM_FramingMemory")
    row("Peak memory framing the photo", fmt_mb(framing["framing_copies"] * photo) + " over baseline",
        fmt_mb(photo) + " decoded", f"{framing['framing_copies']:.2f}x",
        "<= 1.1x", verdict(framing["framing_copies"] <= 1.1))
    series = find(memory, "BM_PhotoSeriesMemory")
    allowed = series["decoded_bytes"] + series["file_bytes"]
    # Room for the allocator's bookkeeping, far below a second decoded copy.
    series_ratio = series["rise_bytes"] / allowed
    row(f"Peak rise, {series['photos']:.0f} photos in a row", fmt_mb(series["rise_bytes"]),
        fmt_mb(allowed) + " one decoded + files", f"{series_ratio:.3f}x",
        "<= 1.02x", verdict(series_ratio <= 1.02))

    rounds = find(endurance, "BM_Endurance")
    growth = rounds["growth_copies"]
    row("Memory growth, 200 opens and exports, past history",
        fmt_mb(growth * rounds["decoded_bytes"]),
        fmt_mb(rounds["decoded_bytes"]) + " one photo", f"{growth:.2f}x", "<= 1x",
        verdict(growth <= 1))

    headers = ("Figure", "Measured", "Reference", "Ratio", "Goal", "Result")
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(len(headers))]
    line = "  ".join("-" * w for w in widths)
    print(f"Cores: {cores}; load average {load_start:.2f} at the start, {load_end:.2f} at the end")
    if busy:
        print("BUSY MACHINE: other work shared the cores, so the goals below are not to be trusted")
    print(f"Baseline resident memory before opening: {fmt_mb(mem['baseline_bytes'])}")
    print("  ".join(h.ljust(w) for h, w in zip(headers, widths)))
    print(line)
    for r in rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
    missed = sum(1 for r in rows if r[5] == "MISSED")
    goals = sum(1 for r in rows if r[5] in ("met", "MISSED"))
    print(line)
    print(f"{goals - missed} of {goals} goals met" + (" (on a busy machine)" if busy else ""))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
