// Makes the geography activities' content from the two hand-written tables and the map and
// flag packages pinned in package.json:
//   content/usgeo.dat, content/wgeo.dat            the states and countries files
//   content/<ABBR>map.svg (48)                      the US map with one state highlighted
//   content/akblue.bmp, akyellow.bmp, hiblue.bmp, hiyellow.bmp   the Alaska and Hawaii insets
//   content/<ABBR>flag.png (50), flag001.png ... flag100.png     the flags
//   quizzes/pictures/usa.svg, world.svg             the plain maps the windows hold
//   content/usplaces.png, wplaces.png               what a press on each pixel of the maps answers
// The map centres in the data files are worked out from the same shapes the maps are drawn
// from, so a centre always lies where the map shows its state or country.
//
// Run from the repository:  (cd tools/geo && npm ci) && node tools/geo/make.js
// Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as d3 from "d3-geo";
import * as topojson from "topojson-client";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const modules = path.join(here, "node_modules");
const contentDir = path.join(root, "content");
const picturesDir = path.join(root, "quizzes", "pictures");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "geo-"));

const problems = [];
function problem(text) {
    problems.push(text);
}

// ---------------------------------------------------------------- tables

function parseCsv(file) {
    const rows = [];
    for (const line of fs.readFileSync(file, "utf8").split(/\r?\n/)) {
        if (line === "" || line.startsWith("#")) continue;
        const fields = [];
        let i = 0;
        while (i <= line.length) {
            if (line[i] === '"') {
                const end = line.indexOf('"', i + 1);
                fields.push(line.slice(i + 1, end));
                i = end + 2;
            } else {
                let end = line.indexOf(",", i);
                if (end < 0) end = line.length;
                fields.push(line.slice(i, end));
                i = end + 1;
            }
        }
        rows.push(fields);
    }
    const header = rows.shift();
    return rows.map((fields) => {
        if (fields.length !== header.length) problem(`${file}: ${fields[0]} has ${fields.length} fields`);
        return Object.fromEntries(header.map((name, k) => [name, fields[k] ?? ""]));
    });
}

// The program's Soundex: the first character kept, then the digits of later letters A to Z,
// a digit dropped when it is 0 or repeats the one before; other characters are skipped.
const soundexDigits = "01230120022455012623010202";
function soundex(word) {
    if (word === "") return "";
    const upper = word.toUpperCase();
    let code = upper[0];
    let last = -1;
    for (let i = 1; i < upper.length; i++) {
        const c = upper.charCodeAt(i);
        if (c < 65 || c > 90) continue;
        const digit = soundexDigits.charCodeAt(c - 65) - 48;
        if (digit !== 0 && digit !== last) code += digit;
        last = digit;
    }
    return code;
}

function checkSoundex(rows, nameKey, capitalKey, wrongKeys, what) {
    const byCode = new Map();
    for (const row of rows) {
        const code = soundex(row[nameKey]);
        if (byCode.has(code)) problem(`${what}: ${row[nameKey]} and ${byCode.get(code)} share ${code}`);
        byCode.set(code, row[nameKey]);
        const capital = soundex(row[capitalKey]);
        const wrong = wrongKeys.map((k) => row[k]);
        if (new Set(wrong).size !== 3) problem(`${row[nameKey]}: wrong capitals repeat`);
        for (const w of wrong) {
            if (w === row[capitalKey] || soundex(w) === capital)
                problem(`${row[nameKey]}: wrong capital ${w} sounds like ${row[capitalKey]}`);
        }
    }
}

const states = parseCsv(path.join(here, "states.csv"));
const countries = parseCsv(path.join(here, "countries.csv"));
if (states.length !== 50) problem(`states.csv has ${states.length} states`);
if (countries.length !== 100) problem(`countries.csv has ${countries.length} countries`);
for (const list of [states, countries]) {
    for (let i = 1; i < list.length; i++) {
        if (list[i - 1].name.localeCompare(list[i].name, "en") > 0)
            problem(`${list[i].name} is out of alphabetical order`);
    }
}
checkSoundex(states, "name", "capital", ["wrong1", "wrong2", "wrong3"], "states");
checkSoundex(countries, "name", "capital", ["wrong1", "wrong2", "wrong3"], "countries");

// Second source for the capitals: the flag package's country list. Differences it is known to
// have are listed with the reason.
const knownCapitalDifferences = {
    us: "Washington D.C.",  // written without the comma there
    // Accented spellings the package writes without accents, and short forms.
};
const flagCountries = JSON.parse(fs.readFileSync(path.join(modules, "flag-icons", "country.json"), "utf8"));
const plain = (text) => text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/[.,']/g, "").toLowerCase();
for (const row of countries) {
    const entry = flagCountries.find((c) => c.code === row.alpha2);
    if (!entry) {
        problem(`${row.name}: no flag ${row.alpha2}`);
        continue;
    }
    if (plain(entry.capital) !== plain(row.capital))
        console.log(`capital differs from the flag package: ${row.name} ${row.capital} / ${entry.capital}`);
}

// Second source for the regions: the United Nations subregions the package world-countries
// gives each country. Each of the thirteen regions is the union of the subregions listed;
// the package's "Central Europe" and "Southeast Europe" are finer than the United Nations'
// scheme, which puts Austria in Western Europe, Czechia, Hungary, Poland, Bulgaria and
// Romania in Eastern Europe, and Croatia, North Macedonia and Serbia in Southern Europe.
const regionSubregions = {
    1: ["North America", "Caribbean"],
    2: ["Central America"],
    3: ["South America"],
    4: ["Western Europe", "Central Europe"],
    5: ["Eastern Europe", "Central Europe", "Southeast Europe"],
    6: ["Northern Europe"],
    7: ["Southern Europe", "Southeast Europe"],
    8: ["Western Asia"],
    9: ["Southern Asia", "Central Asia"],
    10: ["Eastern Asia", "South-Eastern Asia"],
    11: ["Australia and New Zealand", "Melanesia", "Micronesia", "Polynesia"],
    12: ["Northern Africa"],
    13: ["Western Africa", "Middle Africa", "Eastern Africa", "Southern Africa"],
};
const unCountries = JSON.parse(fs.readFileSync(path.join(modules, "world-countries", "countries.json"), "utf8"));
for (const row of countries) {
    const entry = unCountries.find((c) => c.cca2 === row.alpha2.toUpperCase());
    const allowed = regionSubregions[parseInt(row.region, 10)] ?? [];
    if (!entry) problem(`${row.name}: not in world-countries`);
    else if (!allowed.includes(entry.subregion)) problem(`${row.name}: region ${row.region} but ${entry.subregion}`);
}

// The other countries World Geography tells apart from its own (quizzes/othercountries.txt):
// the member states of the United Nations not in the table, and Vatican City, each with its
// capital or capitals. Names may differ in form only. Each capital is checked against both
// packages; the file's head says why its few differences stand.
{
    const listed = fs.readFileSync(path.join(root, "quizzes", "othercountries.txt"), "utf8").split(/\r?\n/)
        .filter((line) => line !== "" && !line.startsWith("#")).map((line) => line.split("\t"));
    const ours = new Set(countries.map((row) => row.alpha2.toUpperCase()));
    const others = unCountries.filter((c) => (c.unMember || c.cca2 === "VA") && !ours.has(c.cca2));
    const named = (c) => listed.find(([name]) => name === c.name.common || c.altSpellings.includes(name));
    for (const c of others) {
        const row = named(c);
        if (!row) {
            console.log(`not in othercountries.txt: ${c.name.common}`);
            continue;
        }
        if (row.length < 2) problem(`othercountries.txt: ${row[0]} has no capital`);
        const flagEntry = flagCountries.find((f) => f.code === c.cca2.toLowerCase());
        const sources = [...c.capital, ...(flagEntry ? flagEntry.capital.split(", ") : [])].map(plain);
        for (const capital of row.slice(1)) {
            if (!sources.includes(plain(capital)))
                console.log(`othercountries.txt: ${row[0]}'s capital ${capital} is in neither package (${sources.join(", ")})`);
        }
    }
    if (listed.length > others.length) problem(`othercountries.txt lists ${listed.length} of ${others.length}`);
}

// ---------------------------------------------------------------- drawing helpers

const TWIPS = 15;  // map units to a pixel

// The rings of a GeoJSON object as a map draws them under a projection: in whole map units,
// with points closer than `step` units to the last one kept dropped and rings left with fewer
// than three points dropped (they draw nothing at screen size).
const US_STEP = 6;
const WORLD_STEP = 5;
function drawnRings(projection, object, step) {
    const rings = [];
    let ring = null;
    let last = null;
    const sink = {
        moveTo(x, y) {
            ring = [[x, y]];
            last = [x, y];
        },
        lineTo(x, y) {
            if (Math.hypot(x - last[0], y - last[1]) >= step) {
                ring.push([x, y]);
                last = [x, y];
            }
        },
        closePath() {
            if (ring.length >= 3) rings.push(ring.map(([x, y]) => [Math.round(x), Math.round(y)]));
            ring = null;
        },
        arc() {},
    };
    d3.geoPath(projection, sink)(object);
    return rings;
}

// Path data of the rings a map draws.
function pathData(projection, object, step) {
    return drawnRings(projection, object, step).map((ring) => "M" + ring.map(([x, y]) => `${x} ${y}`).join("L") + "Z")
        .join("");
}

// The straight edges of drawn rings, each as its two ends.
function ringEdges(rings) {
    return rings.flatMap((ring) => ring.map((point, k) => [point, ring[(k + 1) % ring.length]]));
}

function run(command, args) {
    execFileSync(command, args, { stdio: ["ignore", "ignore", "inherit"] });
}

// Renders an SVG text to a PNG of exactly width x height pixels.
function renderPng(svgText, width, height, out) {
    const svgFile = path.join(work, path.basename(out) + ".svg");
    fs.writeFileSync(svgFile, svgText);
    run("rsvg-convert", ["-w", String(width), "-h", String(height), "-o", out, svgFile]);
}

// A flag SVG stretched to fill width x height.
function stretchedSvg(svgText, width, height) {
    return svgText.replace(/<svg\b[^>]*>/, (tag) => {
        let viewBox = /viewBox="([^"]*)"/.exec(tag)?.[1];
        if (!viewBox) {
            const w = parseFloat(/width="([^"]*)"/.exec(tag)[1]);
            const h = parseFloat(/height="([^"]*)"/.exec(tag)[1]);
            viewBox = `0 0 ${w} ${h}`;
        }
        const rest = tag
            .replace(/^<svg/, "")
            .replace(/>$/, "")
            .replace(/\s(width|height|viewBox|preserveAspectRatio)="[^"]*"/g, "");
        return `<svg${rest} width="${width}" height="${height}" viewBox="${viewBox}" preserveAspectRatio="none">`;
    });
}

function svgDocument(widthPx, heightPx, viewWidth, viewHeight, body) {
    return `<?xml version="1.0" encoding="UTF-8"?>\n` +
        `<svg xmlns="http://www.w3.org/2000/svg" width="${widthPx}" height="${heightPx}" ` +
        `viewBox="0 0 ${viewWidth} ${viewHeight}">\n${body}</svg>\n`;
}

// ---------------------------------------------------------------- the US map

const US_W = 6615, US_H = 4335;
// Boxes on the map the states must stay clear of: the name band with its frame, the flag and
// the abbreviation label (map units).
const usOverlays = [
    { name: "name band", x: 1680, y: 0, w: 3375, h: 495 },
    { name: "flag", x: 120, y: 3240, w: 1455, h: 975 },
    { name: "abbreviation", x: 4080, y: 3720, w: 1095, h: 495 },
];
const STATE_BLUE = "#000080";   // palette blue
const STATE_YELLOW = "#FFFF00"; // palette yellow
const BORDER_WHITE = "#FFFFFF";
const INSET_BACK = "#0000FF";   // the map box's light blue

const usTopology = JSON.parse(fs.readFileSync(path.join(modules, "us-atlas", "states-10m.json"), "utf8"));
const usFeatures = topojson.feature(usTopology, usTopology.objects.states).features;
const stateFeature = (name) => {
    const f = usFeatures.find((g) => g.properties.name === name);
    if (!f) problem(`no shape for ${name}`);
    return f;
};
const lower48 = states.filter((s) => s.abbr !== "AK" && s.abbr !== "HI");
const lower48Collection = { type: "FeatureCollection", features: lower48.map((s) => stateFeature(s.name)) };

function inside(box, x, y, margin = 0) {
    return x >= box.x - margin && x <= box.x + box.w + margin && y >= box.y - margin && y <= box.y + box.h + margin;
}

// The lower 48 fill the map box below the name band, as large as they can be while no state
// touches an overlay: the scale steps down and the map slides across until it is clear.
function usProjection() {
    const top = 495 + 60, bottom = US_H - 60, left = 60, right = US_W - 60;
    const base = d3.geoConicEqualArea().parallels([29.5, 45.5]).rotate([96, 0]).center([0, 38])
        .fitExtent([[left, top], [right, bottom]], lower48Collection);
    const scale0 = base.scale();
    for (let k = 1; k > 0.6; k -= 0.01) {
        const projection = base.scale(scale0 * k).translate([0, 0]);
        const [[x0, y0], [x1, y1]] = d3.geoPath(projection).bounds(lower48Collection);
        const shifts = [];
        for (let x = left - x0; x + x1 <= right; x += 15) shifts.push(x);
        const middle = (left + right - x0 - x1) / 2;
        shifts.sort((a, b) => Math.abs(a - middle) - Math.abs(b - middle));
        for (const x of shifts) {
            projection.translate([x, top - y0]);
            let clear = true;
            const sink = {
                point(px, py) {
                    for (const box of usOverlays) if (inside(box, px, py, 45)) clear = false;
                },
                lineStart() {}, lineEnd() {}, polygonStart() {}, polygonEnd() {}, sphere() {},
            };
            d3.geoStream(lower48Collection, projection.stream(sink));
            if (clear) return projection;
        }
    }
    problem("the US map cannot be placed clear of the overlays");
    return null;
}
const usProj = usProjection();

// The distance from a point to the edge from a to b (map units).
function edgeDistance([px, py], a, b) {
    const dx = b[0] - a[0], dy = b[1] - a[1];
    const t = Math.max(0, Math.min(1, ((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy || 1)));
    return Math.hypot(a[0] + t * dx - px, a[1] + t * dy - py);
}

// The distance from a point to the nearest border of a shape (map units).
function borderDistance(projection, feature, point) {
    let best = Infinity;
    let first = null, last = null;
    d3.geoPath(projection, {
        moveTo(x, y) { first = last = [x, y]; },
        lineTo(x, y) {
            best = Math.min(best, edgeDistance(point, last, [x, y]));
            last = [x, y];
        },
        closePath() { best = Math.min(best, edgeDistance(point, last, first)); },
        arc() {},
    })(feature);
    return best;
}

// A centre must sit clear of the borders drawn around it, so that the map shows its own
// colour there (map units).
const US_CLEARANCE = 25;
const WORLD_CLEARANCE = 20;

// The point of a shape farthest from its borders (the middle of its widest part), found on a
// grid that is refined around the best point.
function innermostPoint(projection, feature) {
    const [[x0, y0], [x1, y1]] = d3.geoPath(projection).bounds(feature);
    let best = null, bestDistance = -1;
    let cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, half = Math.max(x1 - x0, y1 - y0) / 2;
    for (let round = 0; round < 6; round++) {
        const step = half / 12;
        for (let x = cx - half; x <= cx + half; x += step) {
            for (let y = cy - half; y <= cy + half; y += step) {
                const back = projection.invert([x, y]);
                if (!back || !d3.geoContains(feature, back)) continue;
                const distance = borderDistance(projection, feature, [x, y]);
                if (distance > bestDistance) {
                    bestDistance = distance;
                    best = [x, y];
                }
            }
        }
        if (!best) break;
        [cx, cy] = best;
        half = step * 2;
    }
    return best;
}

// A shape's centre in map units: its centroid; where that falls outside the shape or on a
// border, the table's label point, or else the innermost point of the shape.
function centre(projection, feature, row, clearance) {
    const centroid = d3.geoPath(projection).centroid(feature);
    const back = projection.invert(centroid);
    if (back && d3.geoContains(feature, back) && borderDistance(projection, feature, centroid) >= clearance)
        return centroid;
    if (row.label_lon !== "" && row.label_lat !== "") {
        const point = [parseFloat(row.label_lon), parseFloat(row.label_lat)];
        if (!d3.geoContains(feature, point) || borderDistance(projection, feature, projection(point)) < clearance)
            problem(`${row.name}: label point outside the shape or on its border`);
        return projection(point);
    }
    const inner = innermostPoint(projection, feature);
    if (!inner) {
        problem(`${row.name}: no point inside the shape`);
        return centroid;
    }
    return inner;
}

const statePaths = new Map();
for (const s of lower48) statePaths.set(s.abbr, pathData(usProj, stateFeature(s.name), US_STEP));

// The highlighted state is drawn last and without a border, so that even the smallest state
// shows all its yellow.
function usMapSvg(highlight) {
    const body = lower48.filter((s) => s.abbr !== highlight).map((s) =>
        `<path fill="${STATE_BLUE}" stroke="${BORDER_WHITE}" ` +
        `stroke-width="15" stroke-linejoin="round" d="${statePaths.get(s.abbr)}"/>\n`).join("") +
        (highlight ? `<path fill="${STATE_YELLOW}" d="${statePaths.get(highlight)}"/>\n` : "");
    return svgDocument(US_W / TWIPS, US_H / TWIPS, US_W, US_H, body);
}

const stateCentres = new Map();
for (const s of states) {
    if (s.abbr === "AK") stateCentres.set(s.abbr, [-3000, -3000]);
    else if (s.abbr === "HI") stateCentres.set(s.abbr, [-3000, 3000]);
    else stateCentres.set(s.abbr, centre(usProj, stateFeature(s.name), s, US_CLEARANCE));
}

// ---------------------------------------------------------------- the insets

// An inset: the state alone, drawn to fill its picture box, on the box's light blue.
function insetSvg(feature, projection, width, height, fill) {
    const d = pathData(projection, feature, 0.6);
    return svgDocument(width, height, width, height,
        `<rect width="${width}" height="${height}" fill="${INSET_BACK}"/>\n` +
        `<path fill="${fill}" stroke="${BORDER_WHITE}" stroke-width="1" stroke-linejoin="round" d="${d}"/>\n`);
}

function writeBmp(svgText, width, height, name) {
    const png = path.join(work, name + ".png");
    renderPng(svgText, width, height, png);
    run("convert", [png, "-alpha", "off", "-type", "TrueColor", "BMP3:" + path.join(contentDir, name)]);
}

// ---------------------------------------------------------------- the world map

const WORLD_W = 9495, WORLD_H = 4815;
const TOP_LAT = 84, BOTTOM_LAT = -58;
// Equirectangular: longitude across the whole width, latitudes TOP_LAT to BOTTOM_LAT down the
// height (true to scale at about 39 degrees north and south).
const yScale = WORLD_H / ((TOP_LAT - BOTTOM_LAT) * Math.PI / 180);
const xFactor = WORLD_W / (2 * Math.PI * yScale);
const worldRaw = (lambda, phi) => [lambda * xFactor, phi];
worldRaw.invert = (x, y) => [x / xFactor, y];
const worldProj = d3.geoProjection(worldRaw)
    .scale(yScale)
    .translate([WORLD_W / 2, yScale * TOP_LAT * Math.PI / 180]);
const OCEAN = "#000080";   // palette blue
const LAND = "#3CA03C";
const LAND_BORDER = "#1E501E";
// Overlays on the world map: the name label with its frame and the flag's panel.
const worldOverlays = [
    { name: "name label", x: 3120, y: 4320, w: 3375, h: 375 },
    { name: "flag panel", x: 120, y: 3360, w: 1815, h: 1335 },
];

const worldTopology = JSON.parse(fs.readFileSync(path.join(modules, "world-atlas", "countries-50m.json"), "utf8"));
// The shapes draw Crimea inside Russia; it is Ukraine's, as the United Nations recognise.
{
    const geometries = worldTopology.objects.countries.geometries;
    const russia = geometries.find((g) => g.id === "643");
    const ukraine = geometries.find((g) => g.id === "804");
    const isCrimea = (polygon) => {
        const f = topojson.feature(worldTopology, { type: "Polygon", arcs: polygon });
        const [[w, s], [e, n]] = d3.geoBounds(f);
        return w > 32 && e < 37 && s > 44 && n < 46.5;
    };
    const crimea = russia.arcs.filter(isCrimea);
    if (crimea.length !== 1) problem(`found ${crimea.length} Crimea polygons`);
    russia.arcs = russia.arcs.filter((p) => !isCrimea(p));
    const ukrainePolygons = ukraine.type === "Polygon" ? [ukraine.arcs] : ukraine.arcs;
    const merged = topojson.mergeArcs(worldTopology, [
        { type: "MultiPolygon", arcs: ukrainePolygons },
        { type: "MultiPolygon", arcs: crimea },
    ]);
    ukraine.type = merged.type;
    ukraine.arcs = merged.arcs;
}
const worldFeatures = topojson.feature(worldTopology, worldTopology.objects.countries).features
    .filter((f) => f.id !== "010");  // Antarctica lies below the map
// Parts of a country of the quiz that the shapes draw apart from it: China's two special
// administrative regions, Hong Kong and Macao, and Finland's Åland Islands. They are their
// country's land, so a press on them answers it. Territories that are no part of their
// country's own land (Greenland, the overseas territories) stay land of no country of the quiz.
const partsOfCountries = { "344": "156", "446": "156", "248": "246" };
for (const [part, whole] of Object.entries(partsOfCountries)) {
    if (!worldFeatures.some((f) => f.id === part)) problem(`no shape ${part}, a part of ${whole}`);
}

const countryCentres = new Map();
for (const c of countries) {
    const feature = worldFeatures.find((f) => f.id === c.iso);
    if (!feature) {
        problem(`no shape for ${c.name} (${c.iso})`);
        continue;
    }
    const point = centre(worldProj, feature, c, WORLD_CLEARANCE);
    countryCentres.set(c.iso, point);
    const [x, y] = point;
    if (x < 88 || y < 88 || x > WORLD_W - 88 || y > WORLD_H - 88) problem(`${c.name}: centre near the edge`);
    for (const box of worldOverlays) if (inside(box, x, y)) problem(`${c.name}: centre under the ${box.name}`);
}

function worldSvg() {
    const body = worldFeatures.map((f) =>
        `<path d="${pathData(worldProj, f, WORLD_STEP)}"/>\n`).join("");
    return svgDocument(WORLD_W / TWIPS, WORLD_H / TWIPS, WORLD_W, WORLD_H,
        `<rect width="${WORLD_W}" height="${WORLD_H}" fill="${OCEAN}"/>\n` +
        `<g fill="${LAND}" stroke="${LAND_BORDER}" stroke-width="8" stroke-linejoin="round">\n${body}</g>\n`);
}

// ---------------------------------------------------------------- the lookup pictures

// A lookup picture of a map: one pixel per 15 map units, whose grey value says what a press on
// the pixel answers. The program reads it to tell which place a press is on:
//   1 to 100   the record number of the place whose outline covers the pixel's middle, or, in
//              the sea, of the place whose coast is nearest, within COAST_REACH;
//   OTHER_LAND land of a country not in the quiz, and the sea off its coast: no place of the
//              quiz (wrong in Find, nothing in Review);
//   0          open sea, lakes and the background of the map: nothing.
const OTHER_LAND = 255;
// A press in the sea this close to a coast (map units: four pixels) still answers the place
// of that coast, so that the smallest islands of the quiz stay easy to press.
const COAST_REACH = 4 * TWIPS;

// Sets every pixel whose middle lies inside the outline to value: where each row's middle line
// crosses the outline's edges, inside lies between pairs.
function fillOutline(pixels, edges, value, widthPx, heightPx) {
    const crossings = Array.from({ length: heightPx }, () => []);
    for (const [[x1, y1], [x2, y2]] of edges) {
        const top = Math.min(y1, y2), bottom = Math.max(y1, y2);
        for (let row = Math.max(0, Math.ceil(top / TWIPS - 0.5)); row < heightPx; row++) {
            const y = (row + 0.5) * TWIPS;
            if (y >= bottom) break;
            if (y < top) continue;
            crossings[row].push(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
        }
    }
    crossings.forEach((xs, row) => {
        xs.sort((a, b) => a - b);
        for (let k = 0; k + 1 < xs.length; k += 2) {
            const from = Math.max(0, Math.ceil(xs[k] / TWIPS - 0.5));
            const to = Math.min(widthPx - 1, Math.ceil(xs[k + 1] / TWIPS - 0.5) - 1);
            for (let col = from; col <= to; col++) pixels[row * widthPx + col] = value;
        }
    });
}

// Gives each pixel of the sea (0) whose middle lies within COAST_REACH of a coast the value of
// the nearest coast; at equal distance the shape listed first keeps it.
function growIntoSea(pixels, shapes, widthPx, heightPx) {
    const nearest = new Float64Array(widthPx * heightPx).fill(Infinity);
    const grown = new Uint8Array(widthPx * heightPx);
    const reach = COAST_REACH / TWIPS;
    for (const { value, edges } of shapes) {
        for (const edge of edges) {
            const [[x1, y1], [x2, y2]] = edge;
            const col0 = Math.max(0, Math.floor(Math.min(x1, x2) / TWIPS - reach));
            const col1 = Math.min(widthPx - 1, Math.ceil(Math.max(x1, x2) / TWIPS + reach));
            const row0 = Math.max(0, Math.floor(Math.min(y1, y2) / TWIPS - reach));
            const row1 = Math.min(heightPx - 1, Math.ceil(Math.max(y1, y2) / TWIPS + reach));
            for (let row = row0; row <= row1; row++) {
                for (let col = col0; col <= col1; col++) {
                    const i = row * widthPx + col;
                    if (pixels[i] !== 0) continue;
                    const distance = edgeDistance([(col + 0.5) * TWIPS, (row + 0.5) * TWIPS], edge[0], edge[1]);
                    if (distance <= COAST_REACH && distance < nearest[i]) {
                        nearest[i] = distance;
                        grown[i] = value;
                    }
                }
            }
        }
    }
    for (let i = 0; i < pixels.length; i++) if (nearest[i] <= COAST_REACH) pixels[i] = grown[i];
}

// places: the places of the quiz, each with its record number, shape and centre; others: the
// shapes of the land drawn on the map that is no place of the quiz; step: the map's (the
// lookup holds the outlines the map draws, so that a press answers only what the child sees).
function lookupPixels(projection, step, places, others, widthPx, heightPx) {
    const pixels = Buffer.alloc(widthPx * heightPx);
    const edges = (feature) => ringEdges(drawnRings(projection, feature, step));
    const otherShapes = others.map((feature) => ({ value: OTHER_LAND, edges: edges(feature) }));
    const placeShapes = places.map(({ record, feature }) => ({ value: record, edges: edges(feature) }));
    // Where two outlines both cover a pixel's middle, a place of the quiz wins over other land.
    for (const { value, edges } of [...otherShapes, ...placeShapes]) fillOutline(pixels, edges, value, widthPx, heightPx);
    // The pixels at each centre, where the marker is drawn, are always its own place, also for
    // a place so small that its outline fills no more than a pixel or two: the pixel holding
    // the centre and the one nearest to it in each direction.
    for (const { record, centre } of places) {
        if (!centre) continue;
        const cols = new Set([Math.floor(centre[0] / TWIPS), Math.round(centre[0] / TWIPS)]);
        const rows = new Set([Math.floor(centre[1] / TWIPS), Math.round(centre[1] / TWIPS)]);
        for (const row of rows) for (const col of cols) pixels[row * widthPx + col] = record;
    }
    growIntoSea(pixels, [...placeShapes, ...otherShapes], widthPx, heightPx);
    return pixels;
}

// Writes the lookup as an 8-bit grey PNG, by way of a PGM file.
function writeLookup(pixels, widthPx, heightPx, name) {
    const pgm = path.join(work, name + ".pgm");
    fs.writeFileSync(pgm, Buffer.concat([Buffer.from(`P5\n${widthPx} ${heightPx}\n255\n`), pixels]));
    run("convert", [pgm, "-depth", "8", "-define", "png:color-type=0", "-strip", path.join(contentDir, name)]);
}

// ---------------------------------------------------------------- the data files

function rounded(value) {
    return Math.round(value);
}

// A centre as the data files write it, in whole map units.
function rounded2([x, y]) {
    return [rounded(x), rounded(y)];
}

function quoted(values) {
    return values.map((v) => {
        const text = String(v);
        if (text.includes('"')) problem(`a value holds a double quote: ${text}`);
        return `"${text}"`;
    }).join(",") + "\r\n";
}

function win1252(text) {
    for (const ch of text) {
        if (ch.codePointAt(0) > 0xff) problem(`not in Windows-1252: ${ch} in ${text.slice(0, 40)}`);
    }
    return Buffer.from(text, "latin1");
}

function writeStatesFile() {
    let text = "";
    for (const s of states) {
        const [x, y] = stateCentres.get(s.abbr);
        text += quoted([s.abbr, s.name, s.capital, s.wrong1, s.wrong2, s.wrong3]);
        text += quoted([s.region, s.admitted, s.nickname, s.order]);
        text += quoted([s.fact1, s.fact2, s.fact3]);
        text += quoted([rounded(x), rounded(y)]);
    }
    fs.writeFileSync(path.join(contentDir, "usgeo.dat"), win1252(text));
}

function writeCountriesFile() {
    let text = "";
    for (const c of countries) {
        const [x, y] = countryCentres.get(c.iso) ?? [0, 0];
        text += quoted([c.name, c.capital, c.wrong1, c.wrong2, c.wrong3]);
        text += quoted([c.region, c.fact1, c.fact2, c.fact3, c.products]);
        text += quoted([rounded(x), rounded(y)]);
    }
    fs.writeFileSync(path.join(contentDir, "wgeo.dat"), win1252(text));
}

// ---------------------------------------------------------------- flags

// Each flag is drawn at its own proportions, the ratio of hoist to fly in the tables' column
// "flag" (Nepal's flag, which is not a rectangle, by its height to its width), as large as it
// fits in a box at twice the size of the largest box that shows it, the rest of the box left
// out (the windows centre the picture in its box and draw a thin line around its shape).
const STATE_BOX = { w: 434, h: 306 };
const COUNTRY_BOX = { w: 466, h: 306 };
// A drawing may differ from its table's ratio by this much and be drawn to it exactly.
const RATIO_TOLERANCE = 0.015;

// Flags drawn for this project: the current designs of three states the state flag package has
// only in a retired design, Syria's flag of 2025, and Peru's civil flag (the country package
// has only the state flag with the coat of arms).
const ownFlags = {
    MS: "mississippi.svg", MN: "minnesota.svg", UT: "utah.svg", sy: "syria.svg", pe: "peru.svg",
};
// Hawaii's flag in the state flag package is 4:7; its law (Hawaii Revised Statutes 5-19) makes
// the fly twice the hoist, as the region package draws it.
const regionPackageFlags = { HI: "US-HI.svg" };
// Drawings whose emblem stands on a plain field and whose ratio differs from the state's law:
// the field is widened in its own colour around the emblem (or heightened above and below it). Rhode Island's drawing also has the
// gold fringe of indoor display flags on three sides, which is left out (crop: the part of the
// drawing kept, as fractions of its width and height: left, top, right, bottom).
const widenedFields = {
    RI: { field: "#fff", crop: [0, 0.037, 0.965, 0.9625] },
    VA: { field: "#00297b" },
    IL: { field: "#fff" },
    CT: { field: "#0c2d83" },
    WA: { field: "#008457" },
    SD: { field: "#0074a8" },
};
// Drawings a little narrower than their law whose field is not plain: drawn to the law's ratio
// (Iowa's drawing is 37:54, its flag 2:3; the eagle is 3 % wider, which shows at no size the
// windows use).
const stretchedToLaw = { IA: 0.03 };
// Flags whose drawing in the second source (the region package) has another ratio, and why.
const secondSourceDifferences = {
    qa: "the drawing's width and height give 11:28, its viewBox another ratio",
    MS: "the region package has the design retired in 2020",
    MN: "the region package has the design retired in 2024",
    UT: "the region package has the design retired in 2024",
    RI: "the region package's drawing is 23:25 with the fringe; the law (R.I. Gen. Laws 42-4-3) gives 4 ft 10 in by 5 ft 6 in, 29:33",
    VA: "the region package's drawing is 24:35; Virginia's flag is 2:3",
    CT: "the region package's drawing is 17:22; the law gives 4 ft 4 in by 5 ft 6 in, 26:33",
    WA: "the region package's drawing is 22:37; Washington's flag is 5:8",
    IA: "the region package's drawing is 37:54; Iowa's flag is 2:3",
    SD: "the region package's drawing is 5:8; the law makes the flag one and two-thirds as long as it is wide, 3:5",
};

// Width over height from a table's "hoist:fly".
function tableRatio(text) {
    const m = /^(\d+(?:\.\d+)?):(\d+(?:\.\d+)?)$/.exec(text);
    return m ? parseFloat(m[2]) / parseFloat(m[1]) : NaN;
}

// The root element of an SVG text, its content, and its drawing area: the viewBox, and the
// width over height it is drawn at (its width and height where both are given in plain units).
function svgParts(svgText) {
    const tag = /<svg\b[^>]*>/.exec(svgText);
    const attr = (name) => new RegExp(`\\s${name}="([^"]*)"`).exec(tag[0])?.[1];
    const plainSize = (value) => (value && /^[\d.]+(px)?$/.test(value) ? parseFloat(value) : NaN);
    const width = plainSize(attr("width")), height = plainSize(attr("height"));
    const viewBox = attr("viewBox")?.split(/[\s,]+/).map(Number) ?? [0, 0, width, height];
    const ratio = width > 0 && height > 0 ? width / height : viewBox[2] / viewBox[3];
    const content = svgText.slice(tag.index + tag[0].length, svgText.lastIndexOf("</svg>"));
    const namespaces = [...tag[0].matchAll(/\sxmlns:\w+="[^"]*"/g)].map((m) => m[0]).join("");
    return { viewBox, ratio, content, namespaces };
}

// A drawing of an emblem on a plain field, cropped and set in the middle of a wider field of
// the given width over height.
function widenedSvg(svgText, ratio, { field, crop = [0, 0, 1, 1] }) {
    const { viewBox: [x, y, w, h], content, namespaces } = svgParts(svgText);
    const inner = [x + crop[0] * w, y + crop[1] * h, (crop[2] - crop[0]) * w, (crop[3] - crop[1]) * h];
    const innerRatio = inner[2] / inner[3];
    const height = 1000, width = height * ratio;
    const place = innerRatio < ratio
        ? { x: (width - height * innerRatio) / 2, y: 0, w: height * innerRatio, h: height }
        : { x: 0, y: (height - width / innerRatio) / 2, w: width, h: width / innerRatio };
    return `<svg xmlns="http://www.w3.org/2000/svg"${namespaces} width="${width}" height="${height}" ` +
        `viewBox="0 0 ${width} ${height}"><rect width="${width}" height="${height}" fill="${field}"/>` +
        `<svg x="${place.x}" y="${place.y}" width="${place.w}" height="${place.h}" viewBox="${inner.join(" ")}" ` +
        `preserveAspectRatio="none">${content}</svg></svg>`;
}

// The size of a PNG file from its header.
function pngSize(file) {
    const header = fs.readFileSync(file).subarray(16, 24);
    return { w: header.readUInt32BE(0), h: header.readUInt32BE(4) };
}

// The largest size of the given width over height that fits the box.
function fittedSize(ratio, box) {
    return ratio >= box.w / box.h ? { w: box.w, h: Math.round(box.w / ratio) } : { w: Math.round(box.h * ratio), h: box.h };
}

function flagDrawing(key, packagePath) {
    if (ownFlags[key]) return fs.readFileSync(path.join(here, "flags", ownFlags[key]), "utf8");
    if (regionPackageFlags[key]) return fs.readFileSync(path.join(modules, "region-flags", "svg", regionPackageFlags[key]), "utf8");
    return fs.readFileSync(packagePath, "utf8");
}

// Checks a flag's drawing and its second source against the table; the drawing to render, or
// null when it does not agree.
function checkedFlag(name, key, drawing, ratioText, secondSource) {
    const ratio = tableRatio(ratioText);
    if (!(ratio > 0)) {
        problem(`${name}: flag ratio "${ratioText}" is not hoist:fly`);
        return null;
    }
    const agrees = (r, tolerance = RATIO_TOLERANCE) => Math.abs(r / ratio - 1) <= tolerance;
    const shaped = widenedFields[key] ? widenedSvg(drawing, ratio, widenedFields[key]) : drawing;
    if (!agrees(svgParts(shaped).ratio, stretchedToLaw[key]))
        problem(`${name}: the flag drawing is not ${ratioText}`);
    const second = svgParts(fs.readFileSync(secondSource, "utf8")).ratio;
    if (!agrees(second) && !secondSourceDifferences[key])
        problem(`${name}: the region package's flag is ${second.toFixed(3)} wide to 1 high, not ${ratioText}`);
    return { svg: shaped, ratio };
}

function renderFlag(name, flag, box, out) {
    const size = fittedSize(flag.ratio, box);
    renderPng(stretchedSvg(flag.svg, size.w, size.h), size.w, size.h, out);
    const made = pngSize(out);
    if (Math.abs(made.w - made.h * flag.ratio) > 1 || (made.w !== box.w && made.h !== box.h))
        problem(`${name}: ${path.basename(out)} is ${made.w} x ${made.h}`);
}

function checkedFlags() {
    const stateFlags = states.map((s) => checkedFlag(s.name, s.abbr,
        flagDrawing(s.abbr, path.join(modules, "flag-icon", "svg", "us", s.name.toLowerCase().replace(/ /g, "_") + ".svg")),
        s.flag, path.join(modules, "region-flags", "svg", `US-${s.abbr}.svg`)));
    const countryFlags = countries.map((c) => checkedFlag(c.name, c.alpha2,
        flagDrawing(c.alpha2, path.join(modules, "svg-country-flags", "svg", c.alpha2 + ".svg")),
        c.flag, path.join(modules, "region-flags", "svg", c.alpha2.toUpperCase() + ".svg")));
    return { stateFlags, countryFlags };
}

function writeFlags({ stateFlags, countryFlags }) {
    states.forEach((s, i) => renderFlag(s.name, stateFlags[i], STATE_BOX, path.join(contentDir, `${s.abbr}flag.png`)));
    countries.forEach((c, i) => renderFlag(c.name, countryFlags[i], COUNTRY_BOX,
        path.join(contentDir, `flag${String(i + 1).padStart(3, "0")}.png`)));
}

const flags = process.argv.includes("--no-flags") ? null : checkedFlags();

// ---------------------------------------------------------------- writing

if (problems.length === 0) {
    fs.mkdirSync(picturesDir, { recursive: true });
    writeStatesFile();
    writeCountriesFile();
    fs.writeFileSync(path.join(picturesDir, "usa.svg"), usMapSvg(null));
    for (const s of lower48) fs.writeFileSync(path.join(contentDir, `${s.abbr}map.svg`), usMapSvg(s.abbr));
    fs.writeFileSync(path.join(picturesDir, "world.svg"), worldSvg());

    const alaska = stateFeature("Alaska");
    const hawaii = stateFeature("Hawaii");
    const akProj = d3.geoConicEqualArea().parallels([55, 65]).rotate([154, 0]).center([0, 60])
        .fitExtent([[4, 4], [125, 85]], alaska);
    const hiProj = d3.geoConicEqualArea().parallels([8, 18]).rotate([157, 0]).center([0, 20])
        .fitExtent([[4, 4], [125, 93]], hawaii);
    writeBmp(insetSvg(alaska, akProj, 129, 89, STATE_BLUE), 129, 89, "akblue.bmp");
    writeBmp(insetSvg(alaska, akProj, 129, 89, STATE_YELLOW), 129, 89, "akyellow.bmp");
    writeBmp(insetSvg(hawaii, hiProj, 129, 97, STATE_BLUE), 129, 97, "hiblue.bmp");
    writeBmp(insetSvg(hawaii, hiProj, 129, 97, STATE_YELLOW), 129, 97, "hiyellow.bmp");

    const usPlaces = states.map((s, i) => ({ record: i + 1, feature: stateFeature(s.name), centre: rounded2(stateCentres.get(s.abbr)) }))
        .filter(({ record }) => record !== 2 && record !== 11);  // Alaska and Hawaii have their insets
    // The US map draws the lower 48 states alone: no other land.
    writeLookup(lookupPixels(usProj, US_STEP, usPlaces, [], US_W / TWIPS, US_H / TWIPS), US_W / TWIPS, US_H / TWIPS,
        "usplaces.png");
    const worldPlaces = countries.map((c, i) =>
        ({ record: i + 1, feature: worldFeatures.find((f) => f.id === c.iso), centre: rounded2(countryCentres.get(c.iso)) }));
    for (const [part, whole] of Object.entries(partsOfCountries)) {
        const record = countries.findIndex((c) => c.iso === whole) + 1;
        if (record > 0) worldPlaces.push({ record, feature: worldFeatures.find((f) => f.id === part), centre: null });
    }
    const quizIsos = new Set(countries.map((c) => c.iso));
    const otherLand = worldFeatures.filter((f) => !quizIsos.has(f.id) && !(f.id in partsOfCountries));
    writeLookup(lookupPixels(worldProj, WORLD_STEP, worldPlaces, otherLand, WORLD_W / TWIPS, WORLD_H / TWIPS),
        WORLD_W / TWIPS, WORLD_H / TWIPS, "wplaces.png");

    if (flags) writeFlags(flags);
}

fs.rmSync(work, { recursive: true, force: true });
if (problems.length > 0) {
    for (const p of problems) console.error(p);
    process.exit(1);
}
console.log("written: usgeo.dat, wgeo.dat, maps, insets" + (flags ? ", flags" : ""));
