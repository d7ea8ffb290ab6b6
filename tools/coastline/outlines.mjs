// The table's outlines in drawing order. Fixed values are in hundredths of a degree; `at` is a
// point inside the land piece to take; `points` are digitised outlines in degrees.
const c = (name, count, more = {}) => ({ name, count, ...more });
const island = (count, more = {}) => ({ name: "island", count, island: true, ...more });
const water = (name, count, more) => ({ name, count, water: true, ...more });

export const OUTLINES = [
  c("North American mainland", 149, { source: "northAmerica", closed: true, first: [-14654, 6036], lon: [-16823, -5614], lat: [794, 7109] }),
  c("Baffin Island", 33, { at: [-72, 70], closed: true, lat: [6233, 7374] }),
  island(34),
  island(8),
  c("South America", 35, { source: "southAmerica", closed: true, first: [-7761, 680], lon: [-8075, -3460], lat: [-5388, 1189] }),
  c("Africa", 35, { source: "africa", first: [-513, 3566], lon: [-1633, 5152], lat: [-3551, 3712] }),
  c("Antarctica", 84, { source: "antarctica", first: [-17900, -9000], second: [-17900, -8437], lat: [-9000, -6374] }),
  c("Greenland", 54, { at: [-40, 72], first: [-4353, 5989], lon: [-7113, -1357], lat: [5989, 8354] }),
  c("Eurasia", 178, { source: "eurasia", first: [17888, 6910], last: [17948, 6488], lon: [-867, 17948], lat: [156, 7752] }),
  c("Australia", 21, { at: [135, -25], first: [14253, -1060], lon: [11409, 15321], lat: [-3853, -1060] }),
  c("Asian mainland east of 180", 6, { source: "asiaEast", first: [-17987, 6514], lon: [-17987, -17113], lat: [6474, 6842] }),
  ...[5, 5, 10, 9, 6, 14, 5, 4, 5, 4].map((n) => island(n)),
  c("Iceland", 9, { at: [-19, 65], lat: [6347, 6641] }),
  island(11), island(5), island(6), island(6), island(6), island(7, { closed: true }), island(8), island(5),
  island(5), island(5), island(9), island(6, { closed: true }), island(5), island(8), island(4),
  ...[5, 5, 5, 5, 5].map((n) => island(n)),
  ...[4, 4, 4, 4, 4, 4].map((n) => island(n)),
  island(4, { closed: true }),
  island(4),
  ...[3, 3, 3].map((n) => island(n)),
  island(3, { closed: true }),
  ...[3, 3, 3, 3, 3, 3].map((n) => island(n)),
  island(3, { closed: true }),
  ...[3, 3, 3, 3, 3, 3, 3].map((n) => island(n)),
  island(3, { closed: true }),
  ...[3, 3, 3, 3].map((n) => island(n)),
  water("Great Bear Lake", 5, { points: [[-124.8, 65.6], [-121.5, 66.9], [-118.2, 66.8], [-117.7, 65.9], [-121.0, 64.95]] }),
  water("Lake Superior", 6, { points: [[-92.1, 46.7], [-89.2, 48.4], [-88.2, 48.9], [-84.9, 47.9], [-84.6, 46.5], [-87.4, 46.5]] }),
  water("Lake Baikal", 9, {
    points: [[103.8, 51.6], [105.0, 51.8], [106.5, 52.6], [108.0, 53.4], [109.3, 54.4], [109.6, 55.7], [108.8, 55.5], [107.3, 53.7], [105.0, 52.3]],
  }),
  water("Great Slave Lake", 8, {
    points: [[-117.2, 61.2], [-115.8, 60.85], [-113.7, 61.15], [-111.0, 61.9], [-109.0, 62.6], [-110.5, 62.85], [-114.4, 62.45], [-116.0, 61.7]],
  }),
  water("Caspian Sea", 9, { source: "caspian", closed: true, first: [5222, 4650], lon: [4817, 5422], lat: [3786, 4650] }),
  water("Lake Balkhash", 4, { points: [[73.4, 46.0], [74.5, 46.9], [79.2, 46.6], [77.5, 45.9]] }),
  water("Lake Victoria", 4, { points: [[33.71, 0], [33.48, -3.42], [33.34, -0.2]], closed: true, first: [3371, 0] }),
  water("Lake Tanganyika", 4, { points: [[29.1, -3.3], [29.5, -3.5], [31.3, -8.6], [30.7, -8.8]] }),
  water("Lake Winnipeg", 4, { points: [[-97.0, 50.4], [-96.3, 51.5], [-97.9, 53.9], [-99.2, 53.3]] }),
  water("Lake Michigan", 4, { points: [[-87.5, 41.6], [-86.3, 43.5], [-84.8, 45.8], [-87.9, 44.7]] }),
];

export const ISLAND_COUNT = OUTLINES.filter((d) => d.island).length;

// Names for the table's comments: a point inside each island that has one.
export const ISLAND_NAMES = [
  ["Ellesmere Island", -80, 80], ["New Guinea", 140, -5], ["Borneo", 114, 1], ["Victoria Island", -110, 71],
  ["Madagascar", 47, -20], ["Sumatra", 101, 0], ["Great Britain", -2, 54], ["Honshu", 138, 36],
  ["Novaya Zemlya", 56, 73], ["Banks Island", -121, 73], ["Berkner Island", -48, -80], ["Sulawesi", 121, -2],
  ["South Island", 171, -43], ["Java", 110, -7], ["North Island", 175.5, -38.5], ["Luzon", 121, 16],
  ["Newfoundland", -56, 49], ["Cuba", -79, 21.7], ["Mindanao", 125, 7.5], ["Ireland", -8, 53],
  ["Hokkaido", 143, 43.5], ["Sakhalin", 142.7, 50], ["Hispaniola", -71, 19], ["Sri Lanka", 80.7, 7.8],
  ["Tasmania", 146.5, -42], ["Devon Island", -88, 75.3], ["Alexander Island", -70, -71], ["Tierra del Fuego", -68.5, -54],
  ["Spitsbergen", 16, 78.5], ["Southampton Island", -84.5, 64.5], ["Taiwan", 121, 23.8], ["Hainan", 109.7, 19.2],
  ["Sicily", 14, 37.5], ["Sardinia", 9, 40], ["Timor", 125.5, -9], ["Vancouver Island", -125.5, 49.6],
  ["Kodiak Island", -153, 57.5], ["New Britain", 150.5, -5.5], ["East Falkland", -58.7, -51.7], ["Halmahera", 128, 1],
  ["New Caledonia", 165.5, -21.5], ["Severny Island", 57, 75], ["Axel Heiberg Island", -91, 79.5], ["Melville Island", -110, 75.5],
  ["Somerset Island", -94, 73], ["Prince of Wales Island", -99, 72.5], ["Bathurst Island", -100, 76], ["Cornwallis Island", -95, 75],
  ["October Revolution Island", 97, 79.5], ["Bolshevik Island", 102, 78.7], ["Kotelny Island", 139, 75.5], ["New Siberia Island", 149, 75.2],
  ["Nordaustlandet", 22, 79.8], ["Edgeoya", 22.5, 77.7], ["Franz Josef Land", 50, 80.5], ["Samar", 125, 12],
  ["Negros", 123, 10], ["Panay", 122.5, 11.2], ["Palawan", 118.5, 9.5], ["Seram", 129.5, -3.1], ["Flores", 121, -8.6],
  ["Sumbawa", 117.8, -8.6], ["Bangka", 106, -2.3], ["Shikoku", 133.5, 33.7], ["Kyushu", 131, 32.5], ["Jamaica", -77.3, 18.1],
  ["Trinidad", -61.3, 10.4], ["Corsica", 9, 42.1], ["Crete", 24.8, 35.2], ["Cyprus", 33, 35], ["Zealand", 12, 55.5],
  ["Kerguelen", 69.5, -49.3], ["Thurston Island", -99, -72.1], ["Roosevelt Island", -162, -79.2], ["Adelaide Island", -68.8, -67.3],
  ["King William Island", -97.5, 69], ["Prince Patrick Island", -119, 76.8], ["Ellef Ringnes Island", -101.5, 78.5],
  ["Bylot Island", -79, 73.2], ["Coats Island", -82.5, 62.8], ["Prince Charles Island", -76.5, 67.8], ["Long Island", -73, 40.8],
  ["Bougainville", 155.3, -6.2], ["Guadalcanal", 160, -9.6], ["Espiritu Santo", 166.8, -15.3], ["Viti Levu", 178, -17.8],
];
